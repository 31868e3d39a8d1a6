#include "ui/language.h"

#include "view/file_dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Qt reads its system locale once, from LC_ALL first and then LANGUAGE: both are set for that
// moment and put back, so the C library's locale stays as the desktop set it.
void useLocaleOf(Language language) {
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* name : {"LC_ALL", "LANGUAGE"}) {
        const char* v = std::getenv(name);
        kept.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("LC_ALL", language == Language::English ? "en_US.UTF-8" : "ja_JP.UTF-8", 1);
    unsetenv("LANGUAGE");
    QLocale::system();
    for (const auto& [name, value] : kept)
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
}

void installTranslations(Language language) {
    spoken = language;
    const bool english = language == Language::English;
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                : QLocale(QLocale::Japanese, QLocale::Japan));
    // Qt's own texts are English at the source, the game's Japanese: each side needs catalogs
    // only in the other language. They are owned by the application, which outlives every window.
    const auto install = [](const std::function<bool(QTranslator&)>& load) {
        auto* catalog = new QTranslator(QCoreApplication::instance());
        if (load(*catalog))
            QCoreApplication::installTranslator(catalog);
        else
            delete catalog;
    };
    if (english) {
        install([](QTranslator& t) { return t.load(QStringLiteral(":/i18n/tallowin_en.qm")); });
        return;
    }
    install([](QTranslator& t) {
        return t.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
    view::installQtJapaneseGaps();
}

Language spokenLanguage() { return spoken; }

}  // namespace tw
