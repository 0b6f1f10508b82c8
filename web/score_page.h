#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "web/score_entry.h"

/// What the list page shows besides the list itself.
struct PageMessage {
    QString notice;     // a registration that went through
    QString error;      // why a registration was refused
    QString typedName;  // what the visitor typed, given back after a refusal
    QString typedCode;
};

/// The rows of the list's table (UTF-8), the row of `highlightedId` marked. Made once per
/// reading of the list and reused by every page that shows it.
QByteArray RenderScoreRows(const std::vector<RankedScore>& best, qint64 highlightedId);

/// The whole list page around `rows` (from RenderScoreRows): the registration form and its
/// message. Every text that came from a visitor is escaped.
QByteArray RenderScorePage(const QByteArray& rows, const PageMessage& message);

/// The style sheet the page links.
QByteArray ScorePageStyle();

/// Escapes the five characters that HTML gives a meaning.
QString EscapeHtml(const QString& text);

/// The result against par as the game shows it: "0", "+3", "-2".
QString AgainstParText(int overPar);
