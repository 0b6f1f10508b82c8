// The help shows the book in the interface's language where the game has one, and the
// English book otherwise. Every translated book that is built in holds the English book's
// pages, and its links, pictures and index resolve within it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QListWidget>

#include "windows/help_book.h"
#include "windows/help_window.h"

namespace {
// Chooses a book for one test and goes back to English after it.
class HelpBookLanguage : public ::testing::Test {
protected:
    void TearDown() override { SetHelpLanguage(""); }
};

TEST_F(HelpBookLanguage, ALanguageWithABookShowsThatBook) {
    SetHelpLanguage("xx");
    EXPECT_EQ(HelpLanguage(), "xx");
    EXPECT_EQ(HelpUrl("contents.html"), QUrl("qrc:/help/xx/contents.html"));
    EXPECT_TRUE(HelpFileText("contents.html").contains("Probebuch"));
    EXPECT_EQ(HelpPages(), QStringList{"contents.html"});
    ASSERT_EQ(HelpKeywords().size(), 1u);
    EXPECT_EQ(HelpKeywords()[0].keyword, QString("Löcher"));

    HelpWindow window;
    window.ShowContents();
    EXPECT_EQ(window.CurrentPage(), "contents.html");
    EXPECT_EQ(window.ContentsList->count(), 1);
    EXPECT_EQ(window.ContentsList->item(0)->text(), "Die Löcher");
    window.close();
}

TEST_F(HelpBookLanguage, EnglishAndALanguageWithoutABookShowTheEnglishBook) {
    for (const char* language : {"", "yy", "de_XX"}) {
        SetHelpLanguage(language);
        EXPECT_EQ(HelpLanguage(), "") << language;
        EXPECT_EQ(HelpUrl("rules.html#par"), QUrl("qrc:/help/rules.html#par")) << language;
        EXPECT_TRUE(HelpPages().contains("holes.html")) << language;
    }
}

TEST_F(HelpBookLanguage, EveryBuiltInTranslationIsAWholeBook) {
    SetHelpLanguage("");
    const QStringList englishPages = HelpPages();
    const std::size_t englishKeywords = HelpKeywords().size();
    for (const QString& language : QDir(":/help").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (language == "xx") continue;  // the test's own tiny book
        SCOPED_TRACE(language.toStdString());
        SetHelpLanguage(language);
        ASSERT_EQ(HelpLanguage(), language);
        EXPECT_EQ(HelpPages(), englishPages);
        EXPECT_GE(HelpKeywords().size(), englishKeywords / 2);
        for (const QString& page : HelpPages()) {
            const QString html = HelpFileText(page);
            for (const HelpLink& link : HelpLinks(html)) {
                const QString file = link.target.section('#', 0, 0);
                const QString anchor = link.target.section('#', 1);
                EXPECT_TRUE(englishPages.contains(file))
                    << page.toStdString() << " -> " << file.toStdString();
                if (!anchor.isEmpty()) {
                    EXPECT_TRUE(HelpAnchors(HelpFileText(file)).contains(anchor))
                        << page.toStdString() << " -> " << link.target.toStdString();
                }
            }
            for (const QString& image : HelpImages(html)) {
                const QUrl picture = HelpUrl(page).resolved(QUrl(image));
                EXPECT_FALSE(QImage(":" + picture.path()).isNull())
                    << page.toStdString() << " shows " << image.toStdString();
            }
        }
        for (const HelpKeyword& keyword : HelpKeywords())
            EXPECT_TRUE(englishPages.contains(keyword.target.section('#', 0, 0)))
                << keyword.keyword.toStdString();
    }
}
}  // namespace
