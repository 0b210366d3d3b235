// What the program knows about itself and the machine, and the small services of the desktop.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace glamlet {

// Content tables refer to these by number.
enum class SystemLanguage { kChinese = 0, kEnglish = 1, kSpanish = 2, kOther = 3 };

class Application {
 public:
  static constexpr const char* kName = "Glamlet";
  static constexpr const char* kIdentifier = "app.glamlet.game";
  static std::string version();

  // The user's language as a code such as "es". It comes from the environment until it is set.
  static std::string language_code();
  static SystemLanguage system_language();
  // Takes a code, or a whole locale name such as "es_MX.UTF-8".
  static void SetSystemLanguage(std::string_view locale);

  static int memory_megabytes();

  // The window shows no more frames in a second than this.
  static int target_frame_rate();
  static void SetTargetFrameRate(int frames_per_second);

  // Without a window, the clipboard is the program's own.
  static std::string clipboard();
  static void SetClipboard(const std::string& text);

  // Hands the address to the handler, which is OpenInBrowser until it is replaced.
  static void OpenUrl(const std::string& url);
  static void SetUrlHandler(std::function<void(const std::string& url)> handler);
  // Only logs when there is no window, or the address is not a web page's.
  static void OpenInBrowser(const std::string& url);
};

}  // namespace glamlet
