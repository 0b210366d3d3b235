/*
 * Answers questions about the program and the machine from a few variables in this file, the
 * environment and SDL. The language is worked out at each call: a chosen one wins over the
 * environment's, and both are cut down to a bare code in the same way. The clipboard and the
 * browser depend on an open window, and failures there are logged instead of thrown.
 */
#include "engine/app/application.h"

#include <cstdlib>
#include <optional>

#include <SDL.h>

#include "engine/app/window.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/frame_loop.h"

namespace glamlet {
namespace {

std::optional<std::string> chosen_language;
int frame_rate = FrameLoop::kFramesPerSecond;
std::string own_clipboard;
std::function<void(const std::string&)> url_handler = &Application::OpenInBrowser;

std::string LanguageOf(std::string_view locale) {
  // "es_MX.UTF-8" gives "es", and so does a list such as "es:en", since a colon also ends the
  // code. Without a separator the whole name is taken. "C.UTF-8" becomes "C" and so counts as
  // English.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
  return code.empty() || code == "C" || code == "POSIX" ? "en" : std::string(code);
}

std::string_view LocaleOfEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty is skipped, so the next one gets its turn.
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

std::string Application::version() { return GLAMLET_VERSION; }

std::string Application::language_code() {
  return chosen_language.value_or(LanguageOf(LocaleOfEnvironment()));
}

SystemLanguage Application::system_language() {
  const std::string code = language_code();
  if (code == "zh") return SystemLanguage::kChinese;
  if (code == "en") return SystemLanguage::kEnglish;
  if (code == "es") return SystemLanguage::kSpanish;
  return SystemLanguage::kOther;
}

void Application::SetSystemLanguage(std::string_view locale) {
  chosen_language = LanguageOf(locale);
}

int Application::memory_megabytes() { return SDL_GetSystemRAM(); }

int Application::target_frame_rate() { return frame_rate; }

void Application::SetTargetFrameRate(int frames_per_second) {
  // The window loop divides a second by this rate, so zero must not get in.
  if (frames_per_second <= 0) throw Error("{} is no frame rate", frames_per_second);
  frame_rate = frames_per_second;
}

std::string Application::clipboard() {
  if (!Window::is_open()) return own_clipboard;
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void Application::SetClipboard(const std::string& text) {
  // Kept even when a window is open, so the text can still be pasted after it closes.
  own_clipboard = text;
  if (Window::is_open() && SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
  }
}

void Application::OpenUrl(const std::string& url) { url_handler(url); }

void Application::SetUrlHandler(std::function<void(const std::string&)> handler) {
  url_handler = std::move(handler);
}

void Application::OpenInBrowser(const std::string& url) {
  // The desktop's opener would just as well start a file or a program.
  const bool is_web_page = url.starts_with("https://") || url.starts_with("http://");
  if (!is_web_page || !Window::is_open() || SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Cannot open {} in a browser", url);
  }
}

}  // namespace glamlet
