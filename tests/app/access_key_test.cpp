// In every language Alt and a letter reach one control: no two items of one menu, no two
// menus of the menu bar and no two controls of one window share an access key.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTranslator>

#include "app/interface_language.h"
#include "app/main_window.h"
#include "tests/app/test_platform.h"
#include "windows/about_box.h"
#include "windows/course_dialog.h"
#include "windows/help_window.h"
#include "windows/hole_of_fame_window.h"
#include "windows/players_dialog.h"
#include "windows/score_code_dialog.h"
#include "windows/scoreboard_window.h"

namespace {
/// The letter after a single '&', lower case; none for a caption without one.
QChar AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

/// The captions of `captions` that share an access key with an earlier one, as "A / B, ...".
std::string Clashes(const QStringList& captions) {
    QStringList clashes;
    QHash<QChar, QString> taken;
    for (const QString& caption : captions) {
        const QChar key = AccessKey(caption);
        if (key.isNull()) continue;
        if (taken.contains(key))
            clashes << taken[key] + " / " + caption;
        else
            taken.insert(key, caption);
    }
    return clashes.join(", ").toStdString();
}

QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) captions << action->text();
    return captions;
}

/// The captions of a window's buttons and group boxes.
QStringList Captions(const QWidget& window) {
    QStringList captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        captions << button->text();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) captions << group->title();
    return captions;
}

class AccessKeys : public ::testing::TestWithParam<QString> {
protected:
    AccessKeys() {
        if (!GetParam().isEmpty()) {
            EXPECT_TRUE(LoadGameTranslation(translator_, GetParam()));
            QCoreApplication::installTranslator(&translator_);
        }
    }
    ~AccessKeys() override { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

TEST_P(AccessKeys, AreUniqueWithinEachMenuAndWindow) {
    TestPlatform platform;
    TForm1 form{platform.Seams()};
    QMenuBar* bar = form.menuBar();
    EXPECT_EQ(Clashes(Captions(bar->actions())), "") << "the menu bar";
    for (const QAction* menu : bar->actions())
        EXPECT_EQ(Clashes(Captions(menu->menu()->actions())), "") << menu->text().toStdString();
    HelpWindow help;
    for (const QWidget* window :
         std::initializer_list<const QWidget*>{&form.Form2(), &form.Form3(), &form.Form4(),
                                               &form.Form5(), &form.Form6(), &form.Form8(), &help})
        EXPECT_EQ(Clashes(Captions(*window)), "") << window->metaObject()->className();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, AccessKeys,
                         ::testing::ValuesIn(QStringList{""} + kInterfaceLanguages),
                         [](const ::testing::TestParamInfo<QString>& language) {
                             return language.param.isEmpty() ? std::string("en")
                                                             : language.param.toStdString();
                         });
}  // namespace
