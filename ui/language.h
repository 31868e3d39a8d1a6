// The game's language: Japanese, its own, or English from its translation.
#pragma once

#include <functional>

namespace tw {

enum class Language { Japanese, English };

// The desktop's language in gettext's order. The locale is LC_ALL, else LC_MESSAGES, else LANG;
// under C, C.UTF-8 or POSIX (or none) the game speaks Japanese. Otherwise LANGUAGE, a list
// split by colons, decides by its first Japanese or English entry (Japanese when it has neither);
// without it the locale does: English for en_*, Japanese for every other language.
Language desktopLanguage(const std::function<const char*(const char*)>& getenv);
Language desktopLanguage();

// Makes the application speak `language`: the game's own texts from its catalog, and Qt's own
// dialogs (file dialogs, Yes/No buttons) from Qt's translations. Call once, before any window.
void installTranslations(Language language);
// The language installTranslations made the application speak; Japanese before it.
Language spokenLanguage();

}  // namespace tw
