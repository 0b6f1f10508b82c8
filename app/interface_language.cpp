#include "app/interface_language.h"

#include <QLibraryInfo>

// The translations are a resource of a static library, so the program must ask for them.
static void InitTranslationResources() {
    Q_INIT_RESOURCE(translations);
}

QString InterfaceLanguage(const QStringList& wanted) {
    for (QString name : wanted) {
        name.replace('-', '_');
        const QString base = name.section('_', 0, 0);
        if (base == "en" || base == "C") return {};
        if (kInterfaceLanguages.contains(name)) return name;
        // "de_AT" speaks German; a Portuguese reader gets the Brazilian translation.
        for (const QString& language : kInterfaceLanguages)
            if (language.section('_', 0, 0) == base) return language;
    }
    return {};
}

bool LoadGameTranslation(QTranslator& translator, const QString& language) {
    InitTranslationResources();
    return translator.load(":/translations/quelvane_" + language + ".qm");
}

bool InstallInterfaceLanguage(QCoreApplication& application, const QString& language) {
    if (language.isEmpty()) return true;
    auto* game = new QTranslator(&application);
    if (!LoadGameTranslation(*game, language)) {
        delete game;
        return false;
    }
    application.installTranslator(game);
    // Qt's own texts come from the distribution's translations; without them the standard
    // buttons stay English.
    auto* qt = new QTranslator(&application);
    if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(qt);
    else
        delete qt;
    return true;
}
