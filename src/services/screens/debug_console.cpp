/*
 * Puts the recent log on screen and opens the SDK debug panel. From its creation on, the console
 * notes which SDKs report success. Each SDK panel is a new instance that knows nothing of earlier
 * reports, so OpenSdkPanel hands it the noted ones. The log is copied only when asked for, and
 * does not follow new lines while the window is open.
 */
#include "services/screens/debug_console.h"

#include "engine/assets/built_in.h"
#include "engine/core/utf8.h"
#include "engine/scene/template.h"
#include "foundation/prelude.h"
#include "services/screens/sdk_debug_manager.h"

namespace glamlet {
namespace {

// A whole server reply would push all else out of sight.
constexpr int kMostCharactersInALine = 400;
// What a line of each LogLevel is a copy of.
constexpr const char* kLineModels[] = {"Models/Info", "Models/Warning", "Models/Error"};

}  // namespace

Ref<DebugConsole> DebugConsole::AddTo(Object& parent) {
  return BuiltIn::Require<Template>("DebugConsole")->Instantiate(parent)->Add<DebugConsole>();
}

void DebugConsole::OnCreate() {
  lines_ = Find<ScrollView>("Window/bg/Lines");
  Find<Button>("Handle")->OnClick(this, &DebugConsole::ShowLog);
  Find<Button>("Window/bg/Bt_Refresh")->OnClick(this, &DebugConsole::ShowLog);
  Find<Button>("Window/bg/Bt_Sdk")->OnClick(this, &DebugConsole::OpenSdkPanel);
  Find<Button>("Window/bg/Bt_Close")->OnClick(this, [this] { SetOpen(false); });
  // A set, so an SDK that reports more than once, as after several loaded adverts, is still noted
  // once.
  LumoSDK::EventCenter::AddListener(SDKInitType::InitSuccess, this,
                                    [this](SDKInitSuccessType sdk) { sdks_up_.insert(sdk); });
}

// Serves both the handle and the refresh button, so it has to clear the old lines before it copies
// the log anew.
void DebugConsole::ShowLog() {
  SetOpen(true);
  const Ref<Object> content = lines_->content();
  for (const Ref<Object>& line : content->Children()) line->Destroy();
  Ref<Object> last;
  for (const LogLine& line : Log::Recent()) {
    // The level's number picks the model, so kLineModels must keep the order of LogLevel and have
    // an entry for each of its values.
    last = content->AddCopyOf(*Find(kLineModels[static_cast<int>(line.level)]));
    last->Get<Text>()->SetText(Utf8::Prefix(line.text, kMostCharactersInALine));
  }
  // With an empty log there is no last line, and nothing to scroll to.
  if (last) lines_->ScrollIntoView(*last);
}

// Exactly one of the handle and the window is active after this.
void DebugConsole::SetOpen(bool open) {
  Find("Handle")->SetActive(!open);
  Find("Window")->SetActive(open);
}

void DebugConsole::OpenSdkPanel() {
  SetOpen(false);
  SDKDebugManager& panel = BuiltInPanel::Open<SDKDebugManager>();
  // Open has already run the panel's Init. This only raises its flags, which the panel draws in
  // its own OnFrame; SDKs that come up later reach it through its own listener.
  for (const SDKInitSuccessType sdk : sdks_up_) panel.SetSDKState(sdk);
}

}  // namespace glamlet
