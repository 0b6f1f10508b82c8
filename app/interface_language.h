#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

/// The languages the game speaks besides English, as their translation files name them.
inline const QStringList kInterfaceLanguages = {"de", "fr", "es", "it", "nl", "pl", "pt_BR"};

/// The first of `wanted` (the user's languages in order, as QLocale::uiLanguages gives them,
/// e.g. "de-AT") that the game speaks, as named in kInterfaceLanguages; empty for English,
/// also when English comes before any language the game speaks.
QString InterfaceLanguage(const QStringList& wanted);

/// Loads the game's own translation for `language` into `translator`.
bool LoadGameTranslation(QTranslator& translator, const QString& language);

/// Loads the game's translation for `language` and Qt's own (the standard buttons of the
/// message boxes) into `application`; nothing for English. False when the game's own
/// translation is missing.
bool InstallInterfaceLanguage(QCoreApplication& application, const QString& language);
