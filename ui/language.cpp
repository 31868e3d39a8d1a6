#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

namespace tw {

namespace {

Language spoken = Language::Japanese;

bool isPlainLocale(std::string_view v) {
    return v.empty() || v == "C" || v == "POSIX" || v.starts_with("C.");
}

}  // namespace

Language desktopLanguage(const std::function<const char*(const char*)>& getenv) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(name);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    if (isPlainLocale(locale)) return Language::Japanese;
    const char* list = getenv("LANGUAGE");
    if (list && *list) {
        // As gettext: the list replaces the locale; an entry without a catalog is passed over.
        std::string_view rest = list;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            if (entry.starts_with("ja")) return Language::Japanese;
            if (entry.starts_with("en")) return Language::English;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        return Language::Japanese;
    }
    return locale.starts_with("en") ? Language::English : Language::Japanese;
}

Language desktopLanguage() {
    return desktopLanguage([](const char* name) { return std::getenv(name); });
}

void installTranslations(Language language) {
    spoken = language;
    const bool english = language == Language::English;
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Japanese, QLocale::Japan));
    // Qt's own texts are English at the source, the game's Japanese: each side needs a catalog
    // only in the other language. Both are owned by the application, which outlives every window.
    auto* catalog = new QTranslator(QCoreApplication::instance());
    const bool loaded = english ? catalog->load(QStringLiteral(":/i18n/tallowin_en.qm"))
                                : catalog->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QCoreApplication::installTranslator(catalog);
    else
        delete catalog;
}

Language spokenLanguage() { return spoken; }

}  // namespace tw
