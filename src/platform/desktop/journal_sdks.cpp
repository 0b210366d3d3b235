/*
 * Turns calls to the reporting SDKs into journal entries, each class on channels of its own.
 * Analytics, advert revenue, the revenue bridge and crash reports each wait for their own switch,
 * and what comes earlier is dropped, not kept for later. The device id and the install id are one
 * and the same, stored in the preferences.
 */
#include "platform/desktop/journal_sdks.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/storage/preferences.h"
#include "platform/desktop/journal.h"

namespace glamlet {
namespace {

using enum Journal::Channel;

// Made up once for each data folder. It does not come from Random, where drawing it would make a
// seeded first start differ from the second.
std::string IdOfThisInstall() {
  constexpr const char* kKey = "DesktopInstallId";
  std::string id = Preferences::Get<std::string>(kKey, "");
  if (id.empty()) {
    std::random_device random;
    // Four draws, each padded to eight hex digits, make 32 characters: a draw of 5 gives
    // "00000005".
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    Preferences::Set(kKey, id);
  }
  return id;
}

}  // namespace

void JournalVarnik::onNewEvent(const std::string& event_id, const std::string& json) {
  // Parsed so that the entry holds values and not a quoted string. The text must be valid JSON, or
  // parse() throws before anything is written.
  journal_.Write(kEvents, event_id, Json::parse(json));
}

void JournalVarnik::setUserProperty(const std::string& key, const std::string& value) {
  // Becomes an object with one member, under the same entry name as flushCurrentUserInfo(), so a
  // reader handles both alike.
  journal_.Write(kUser, "properties", {{key, value}});
}

void JournalVarnik::flushCurrentUserInfo(const std::string& json) {
  journal_.Write(kUser, "properties", Json::parse(json));
}

std::string JournalVarnik::getDeviceId() { return IdOfThisInstall(); }

void JournalAnalytics::LogEvent(const std::string& name, const Json& parameters) {
  if (collecting_) journal_.Write(kAnalytics, name, parameters);
}

std::string JournalAttribution::InstallId() { return IdOfThisInstall(); }

void JournalAttribution::Init(const std::string&, const std::string&, ConversionListener listener) {
  // Only kept here. Nothing is called before Start().
  listener_ = std::move(listener);
}

void JournalAttribution::Start() {
  // True as well when Start() comes before Init(), and then no answer follows later.
  if (!listener_.conversion_data) return;
  // Posted, so that the callback does not run inside Start(). It is copied, so a later Init() does
  // not change who hears this answer.
  MainThread::Post(std::bind_front(listener_.conversion_data, R"({"campaign":null})"));
}

void JournalAttribution::SendEvent(const std::string& name, const Json& values) {
  // Needs neither Init() nor Start(), unlike revenue, which has its own switch.
  journal_.Write(kAttribution, name, values);
}

void JournalAttribution::LogAdRevenue(const AdRevenue& revenue, const Json& extra_parameters) {
  if (!takes_revenue_) return;
  journal_.Write(kAttribution, "ad_revenue",
                 {{"network", revenue.network},
                  {"mediation", revenue.mediation},
                  {"revenue", revenue.revenue},
                  {"currency", revenue.currency},
                  {"extra", extra_parameters}});
}

void JournalAttribution::LogCallback(const std::string& method, const std::string& data) {
  // Goes to the log and not to the journal, so Take() does not return it.
  if (debug_logging_) Log::Info("{}: {}", method, data);
}

void JournalRevenueBridge::Track(const std::string& attribution_platform,
                                 const std::string& install_id, const Json& impression) {
  if (!started_) return;
  journal_.Write(
      kRevenue, "impression",
      {{"attribution", attribution_platform}, {"install", install_id}, {"data", impression}});
}

void JournalCrashReporter::EnableExceptionHandler() {
  initialised_ = true;
  // The listener keeps `this`, so the reporter must live as long as faults can be reported.
  Faults::SetListener([this](const std::string& message) {
    journal_.Write(kCrashes, "exception", {{"message", message}});
  });
}

}  // namespace glamlet
