#pragma once

#include <QPointer>
#include <QWidget>

#include "seams/platform.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QToolButton;

/// The help viewer: a window of its own beside the game, never modal, showing the help
/// book with a Back button, the chapters on a Contents tab and the keyword index, with a
/// filter field, on an Index tab; Esc or its Close button closes it. The first time it
/// opens it goes beside the main window, or over its lower part where the screen has no
/// room beside it; after that it stays where the user left it.
class HelpWindow : public QWidget, public HelpViewer {
    Q_OBJECT

public:
    HelpWindow();

    /// The window to place the help beside when it first opens.
    void PlaceFirstBeside(QWidget& mainForm);

    /// Shows the contents page, with the chapters listed beside it.
    void ShowContents() override;
    /// Shows the index, the filter field ready for typing.
    void ShowIndex() override;

    /// Shows `target` of the book: a page's file name, maybe with "#anchor".
    void OpenPage(const QString& target);
    /// The page on show, by its file name.
    QString CurrentPage() const;
    /// The keywords the index lists now, as the filter leaves them.
    QStringList ShownKeywords() const;

    QToolButton* BackButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QTabWidget* Tabs = nullptr;
    QListWidget* ContentsList = nullptr;
    QLineEdit* IndexFilter = nullptr;
    QListWidget* IndexList = nullptr;
    QTextBrowser* Browser = nullptr;

private:
    void Present();
    void PlaceBesideMainForm();
    void FilterIndex(const QString& text);
    void OpenFirstKeyword();
    void OpenItem(QListWidgetItem* item);

    QPointer<QWidget> mainForm_;
    bool placed_ = false;
};
