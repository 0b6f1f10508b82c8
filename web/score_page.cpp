/*
 * Builds the list page as HTML text. RenderScoreRows makes the table rows once per reading of the
 * list, and RenderScorePage wraps any set of rows in the page head, the registration form with its
 * message, and the table. Every visitor text passes through EscapeHtml. Rows are built by string
 * concatenation and not by QString::arg, so a name holding "%1" stays as typed. The rows arrive
 * already in UTF-8, so a cached set of rows is appended to the page without being encoded again.
 */
#include "web/score_page.h"

#include "course/series_par.h"

namespace {

/// A badge whose word a screen reader reads too; its title says what it proves.
const QString kVerifiedMark =
    " <span class=\"verified\" title=\"Its replay was played again here and gave these "
    "counts.\">&#10003; verified</span>";

// Writes one table row with six cells in the order of the header: place, name with its badge,
// total, against par, holes and date. The row's id "score-<id>" is the target of the redirect's
// fragment, and class "new" gives it the highlight colour from the style sheet.
void AppendRow(QString& html, const RankedScore& ranked, qint64 highlightedId) {
    const StoredScore& entry = ranked.entry;
    // Built by concatenation: a name holding "%1" must never meet QString::arg.
    html += "<tr id=\"score-" + QString::number(entry.id) + "\"" +
            (entry.id == highlightedId ? " class=\"new\"" : "") + "><td class=\"place\">" +
            QString::number(ranked.place) + "</td><td class=\"name\">" + EscapeHtml(entry.name) +
            (entry.verified ? kVerifiedMark : QString()) + "</td><td class=\"total\">" +
            QString::number(entry.total) + "</td><td class=\"par\">" +
            AgainstParText(entry.total - SeriesPar()) + "</td><td class=\"holes\">";
    // Holes 1-9, 10-18, 19-27 and 28-36 in four groups of nine counts.
    for (int group = 0; group < 4; ++group) {
        html += "<span>";
        // Group 2, for example, covers k = 18 to 26, which are holes 19 to 27. Each count becomes
        // one character, '0' plus the count, so a count of 4 is written as "4".
        for (int k = 9 * group; k < 9 * group + 9; ++k) {
            html += QChar(u'0' + entry.strokes[k]);
        }
        html += "</span>";
    }
    // The full timestamp goes into the datetime attribute, and its first ten characters, the
    // "yyyy-MM-dd" part of the stored form, are what the cell shows.
    html += "</td><td class=\"date\"><time datetime=\"" + EscapeHtml(entry.registered) + "\">" +
            EscapeHtml(entry.registered.left(10)) + "</time></td></tr>\n";
}

}  // namespace

// Replaces each special character with its entity and copies every other character unchanged. The
// reserve covers the common case of no escapes, and the string grows when entities make it longer.
// An empty text gives an empty result.
QString EscapeHtml(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Only a positive value needs a sign added, because QString::number already writes the minus of a
// negative one: 3 gives "+3", 0 gives "0" and -2 gives "-2".
QString AgainstParText(int overPar) {
    return overPar > 0 ? "+" + QString::number(overPar) : QString::number(overPar);
}

QByteArray RenderScoreRows(const std::vector<RankedScore>& best, qint64 highlightedId) {
    QString html;
    for (const RankedScore& ranked : best) {
        AppendRow(html, ranked, highlightedId);
    }
    // The colspan of 6 spans the six header columns, so the message fills the whole width of the
    // table.
    if (best.empty()) {
        html += "<tr><td class=\"empty\" colspan=\"6\">No scores yet: be the first.</td></tr>\n";
    }
    return html.toUtf8();
}

// The visitor's typed name and code are put back into the inputs' value attributes, escaped, so
// that a refused form can be corrected without typing it again.
QByteArray RenderScorePage(const QByteArray& rows, const PageMessage& message) {
    QString html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Quelvane top 100</title>\n<link rel=\"stylesheet\" href=\"/style.css\">\n"
        "</head>\n<body>\n<main>\n<h1>Quelvane top 100</h1>\n"
        "<p class=\"intro\">The best 36-hole results of every copy of the game. To add yours, "
        "choose <b>Score &rsaquo; WWWhole.of.fame</b> in the game, copy the score code and "
        "paste it here. Add the result's replay file to have its round played again "
        "here: a proven result is marked <span class=\"verified\">&#10003; "
        "verified</span>.</p>\n"
        "<form method=\"post\" action=\"/\" accept-charset=\"UTF-8\" "
        "enctype=\"multipart/form-data\">\n";
    // The error and the notice are each shown only when they are non-empty. A default PageMessage
    // therefore gives the bare page the service caches.
    if (!message.error.isEmpty()) {
        html += "<p class=\"message error\" role=\"alert\">" + EscapeHtml(message.error) + "</p>\n";
    }
    if (!message.notice.isEmpty()) {
        html +=
            "<p class=\"message notice\" role=\"status\">" + EscapeHtml(message.notice) + "</p>\n";
    }
    html +=
        "<label>Name <input name=\"name\" maxlength=\"16\" autocomplete=\"nickname\" "
        "value=\"" +
        EscapeHtml(message.typedName) +
        "\"></label>\n<label>Score code <input name=\"code\" inputmode=\"numeric\" "
        "autocomplete=\"off\" spellcheck=\"false\" value=\"" +
        EscapeHtml(message.typedCode) +
        "\"></label>\n<label class=\"replay\">Replay (optional) <input name=\"replay\" "
        "type=\"file\" accept=\".json,application/json\"></label>\n"
        "<button type=\"submit\">Register</button>\n</form>\n";
    html +=
        "<table>\n<thead><tr><th class=\"place\">#</th><th class=\"name\">Name</th>"
        "<th class=\"total\">Total</th><th class=\"par\">Par " +
        QString::number(SeriesPar()) +
        "</th><th class=\"holes\">Holes 1&ndash;36</th><th class=\"date\">Date</th></tr></thead>"
        "\n<tbody>\n";
    // The head and the form are encoded once here. The reserve leaves room for the rows and for
    // the closing tags, which take 42 bytes and fit in the extra 64.
    QByteArray page = html.toUtf8();
    page.reserve(page.size() + rows.size() + 64);
    page += rows;
    page += "</tbody>\n</table>\n</main>\n</body>\n</html>\n";
    return page;
}
