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

// Makes Qt's system locale, by which its file dialog writes dates, the one of `language`. Call
// before the application is made: Qt reads the system locale once, as it starts. The
// environment is left as it was.
void useLocaleOf(Language language);

// Makes the application speak `language`: the game's own texts from its catalog, and Qt's own
// dialogs (file dialogs, Yes/No buttons) from Qt's translations, and the few of their texts that
// those lack from the game's Japanese catalog for Qt. Call once, before any window.
void installTranslations(Language language);
// The language installTranslations made the application speak; Japanese before it.
Language spokenLanguage();

}  // namespace tw
