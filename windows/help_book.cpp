/*
 * Reads the help book from Qt resources, from the English folder or a language subfolder, and
 * pulls links, picture names and anchors out of a page's HTML by letting QTextDocument parse it.
 * The resources are registered once, on first use by a reading function. The chosen language is
 * one process-wide string, which SetHelpLanguage sets only when that language's contents page
 * exists.
 */
#include "windows/help_book.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

// The book is a resource of a static library, so the program must ask for it by name.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace {
void LoadBook() {
    // A function-local static is initialised once, so the resources are registered on the first
    // call only.
    static const bool loaded = (InitHelpResources(), true);
    (void)loaded;
}

constexpr const char* kEnglishBook = ":/help/";

QString& ChosenLanguage() {
    // Empty means the English book.
    static QString language;
    return language;
}

QString BookFolder() {
    const QString language = HelpLanguage();
    // "de" gives ":/help/de/"; "" gives ":/help/".
    return language.isEmpty() ? QString(kEnglishBook) : kEnglishBook + language + "/";
}

// Calls `visit` with every fragment of text of `html`, in order.
template <typename Visit>
void ForEachFragment(const QString& html, Visit visit) {
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid()) visit(it.fragment());
}
}  // namespace

void SetHelpLanguage(const QString& language) {
    LoadBook();
    // A language counts only when its own contents page exists; otherwise the English book is
    // used.
    const bool hasBook =
        !language.isEmpty() && QFile::exists(kEnglishBook + language + "/" + kHelpContentsPage);
    ChosenLanguage() = hasBook ? language : QString();
}

QString HelpLanguage() {
    return ChosenLanguage();
}

QUrl HelpUrl(const QString& target) {
    return QUrl("qrc" + BookFolder() + target);
}

QStringList HelpPages() {
    LoadBook();
    return QDir(BookFolder()).entryList({"*.html"}, QDir::Files, QDir::Name);
}

QString HelpFileText(const QString& name) {
    LoadBook();
    QFile file(BookFolder() + name);
    // A missing file gives empty text, so an absent index or contents page yields empty lists
    // rather than an error.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

std::vector<HelpKeyword> HelpKeywords() {
    std::vector<HelpKeyword> keywords;
    // Each line is a keyword, a tab and a target. Empty lines, lines starting with '#' and lines
    // with no tab, or a tab first, are dropped; trimming the target also removes a '\r' left
    // before the newline.
    for (const QString& line : HelpFileText("keywords.txt").split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0) keywords.push_back({line.left(tab), line.mid(tab + 1).trimmed()});
    }
    return keywords;
}

std::vector<HelpLink> HelpLinks(const QString& html) {
    std::vector<HelpLink> links;
    // Where the previous link fragment ended, so only directly adjacent fragments with the same
    // href are joined: "the <b>par</b> rule" inside one link gives a single link text.
    int lastEnd = -1;
    ForEachFragment(html, [&](const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (!format.isAnchor() || format.anchorHref().isEmpty()) return;
        // A link whose text changes style inside comes in several fragments side by side.
        if (!links.empty() && links.back().target == format.anchorHref() &&
            fragment.position() == lastEnd)
            links.back().text += fragment.text();
        else
            links.push_back({format.anchorHref(), fragment.text()});
        lastEnd = fragment.position() + fragment.length();
    });
    return links;
}

QStringList HelpImages(const QString& html) {
    QStringList images;
    ForEachFragment(html, [&](const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) images << format.toImageFormat().name();
    });
    return images;
}

QStringList HelpAnchors(const QString& html) {
    QStringList anchors;
    ForEachFragment(html, [&](const QTextFragment& fragment) {
        anchors << fragment.charFormat().anchorNames();
    });
    return anchors;
}
