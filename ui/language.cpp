#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <optional>
#include <string>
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

// Qt takes the locale of dates from LC_ALL first. The program's own C locale is left as the
// desktop set it: the variable is put back before the application starts.
void useLocaleOf(Language language) {
    const char* desktop = std::getenv("LC_ALL");
    const std::optional<std::string> kept = desktop ? std::optional<std::string>(desktop) : std::nullopt;
    setenv("LC_ALL", language == Language::English ? "en_US.UTF-8" : "ja_JP.UTF-8", 1);
    QLocale::system();
    if (kept)
        setenv("LC_ALL", kept->c_str(), 1);
    else
        unsetenv("LC_ALL");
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
    install([](QTranslator& t) { return t.load(QStringLiteral(":/i18n/tallowin_ja.qm")); });
}

Language spokenLanguage() { return spoken; }

}  // namespace tw
