// The reporting SDKs on the desktop. Each writes to its channel of the journal, so nothing leaves
// the machine. The keys and account ids that start them are not written down.
#pragma once

#include "platform/analytics_sdk.h"
#include "platform/attribution_sdk.h"
#include "platform/crash_reporter.h"
#include "platform/revenue_bridge.h"
#include "platform/varnik_sdk_plug.h"

namespace glamlet {

// Declared only, since the classes below hold just references to it. Code that uses its members
// includes journal.h itself.
class Journal;

// Writes the game's events to the events channel under their own ids, and the player's properties
// to the user channel.
class JournalVarnik : public VarnikSDKPlug {
 public:
  // Keeps a reference, as do the classes below, so the journal must be built first and outlive
  // them.
  explicit JournalVarnik(Journal& journal) : journal_(journal) {}

  // Nothing is looked up online, so the key makes no difference.
  std::string getOnlineParamByKey(const std::string&) override { return ""; }
  void onNewEvent(const std::string& event_id, const std::string& json) override;
  void setUserProperty(const std::string& key, const std::string& value) override;
  void flushCurrentUserInfo(const std::string& json) override;
  // The same id as JournalAttribution::InstallId(), and the same after a restart as long as the
  // preferences are kept.
  std::string getDeviceId() override;

 private:
  Journal& journal_;
};

// Passes events on to the analytics channel while collection is on.
class JournalAnalytics : public AnalyticsSdk {
 public:
  explicit JournalAnalytics(Journal& journal) : journal_(journal) {}

  // Can be turned off again, after which events are dropped as before the start.
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void LogEvent(const std::string& name, const Json& parameters) override;

 private:
  Journal& journal_;
  bool collecting_ = false;
};

// Writes events at any time, but revenue only after StartAdRevenue(). Of the listener's callbacks
// it uses `conversion_data` alone.
class JournalAttribution : public AttributionSdk {
 public:
  explicit JournalAttribution(Journal& journal) : journal_(journal) {}

  std::string name() const override { return "JournalAttribution"; }
  std::string default_host() const override { return ""; }
  std::string InstallId() override;

  void SetDebugLogging(bool enabled) override { debug_logging_ = enabled; }
  // Ignored, as there is no server to reach.
  void SetHost(const std::string&, const std::string&) override {}
  void Init(const std::string&, const std::string&, ConversionListener listener) override;
  void SetCustomerUserId(const std::string&) override {}
  // Every player on the desktop came without a campaign, as the listener hears a frame later.
  void Start() override;
  // There is no way back: once on, revenue is taken until the program ends.
  void StartAdRevenue() override { takes_revenue_ = true; }

  void SendEvent(const std::string& name, const Json& values) override;
  void LogAdRevenue(const AdRevenue& revenue, const Json& extra_parameters) override;
  void LogCallback(const std::string& method, const std::string& data) override;

 private:
  Journal& journal_;
  // Its callbacks are empty until Init(), and may be so afterwards, so test one before calling it.
  ConversionListener listener_;
  bool debug_logging_ = false;
  bool takes_revenue_ = false;
};

// Writes each impression whole, together with the attribution platform and install id that the
// caller names.
class JournalRevenueBridge : public RevenueBridge {
 public:
  explicit JournalRevenueBridge(Journal& journal) : journal_(journal) {}

  // Track() writes nothing until this has been called. The arguments are not used.
  void Start(const std::string&, const std::string&) override { started_ = true; }
  void Track(const std::string& attribution_platform, const std::string& install_id,
             const Json& impression) override;

 private:
  Journal& journal_;
  bool started_ = false;
};

// Hears of faults through the listener that EnableExceptionHandler() sets, and writes their
// messages to the crashes channel.
class JournalCrashReporter : public CrashReporter {
 public:
  explicit JournalCrashReporter(Journal& journal) : journal_(journal) {}

  void SetDebugMode(bool) override {}
  void EnableExceptionHandler() override;
  bool initialised() const override { return initialised_; }

 private:
  Journal& journal_;
  // Set by EnableExceptionHandler() alone, so initialised() also tells whether faults are being
  // written.
  bool initialised_ = false;
};

}  // namespace glamlet
