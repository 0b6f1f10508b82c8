/*
 * Builds a free-standing help window whose Contents list comes from the links on the book's
 * contents page and whose Index list comes from the keyword file; each list item carries its
 * target in a data role. Clicking or activating an item, or pressing Enter in the filter, opens
 * that target in the text browser, which follows links inside the book by itself and drives the
 * Back button's enabled state. ShowContents and ShowIndex both go through Present, which places
 * the window beside the main window the first time only, then shows, raises and activates it.
 */
#include "windows/help_window.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "windows/help_book.h"
#include "windows/help_placement.h"

namespace {
// The role under which each list item keeps its page target, read back by OpenItem.
constexpr int kTargetRole = Qt::UserRole;

void AddItem(QListWidget& list, const QString& text, const QString& target) {
    auto* item = new QListWidgetItem(text, &list);
    item->setData(kTargetRole, target);
}
}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle(tr("Quelvane Help"));
    // Closing the game's main window ends the program, even with the help still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(600, 440);

    BackButton = new QToolButton(this);
    BackButton->setText(tr("&Back"));
    BackButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Enabled by the browser's backwardAvailable signal once there is a page to go back to.
    BackButton->setEnabled(false);

    ContentsList = new QListWidget;
    // The chapters are the link texts of the contents page, in their order on the page.
    for (const HelpLink& chapter : HelpLinks(HelpFileText(kHelpContentsPage)))
        AddItem(*ContentsList, chapter.text, chapter.target);

    IndexFilter = new QLineEdit;
    IndexFilter->setPlaceholderText(tr("Type a word to find"));
    IndexFilter->setClearButtonEnabled(true);
    IndexList = new QListWidget;
    for (const HelpKeyword& keyword : HelpKeywords())
        AddItem(*IndexList, keyword.keyword, keyword.target);
    auto* index = new QWidget;
    auto* indexLayout = new QVBoxLayout(index);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(IndexFilter);
    indexLayout->addWidget(IndexList);

    Tabs = new QTabWidget;
    Tabs->addTab(ContentsList, tr("&Contents"));
    Tabs->addTab(index, tr("&Index"));

    Browser = new QTextBrowser;
    Browser->setOpenLinks(true);
    // Links inside the book are followed by the browser; external links are not handed to the
    // system.
    Browser->setOpenExternalLinks(false);

    auto* splitter = new QSplitter;
    splitter->addWidget(Tabs);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    // Starting widths that together make the window's 600 pixels; the stretch factor gives any
    // extra width to the browser.
    splitter->setSizes({170, 430});

    CloseButton = new QPushButton(tr("Close"), this);
    // Enter on the focused button closes, as in a dialog.
    CloseButton->setAutoDefault(true);
    auto* bar = new QHBoxLayout;
    bar->addWidget(BackButton);
    bar->addStretch();
    bar->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(splitter);

    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
    connect(ContentsList, &QListWidget::itemClicked, this, &HelpWindow::OpenItem);
    connect(ContentsList, &QListWidget::itemActivated, this, &HelpWindow::OpenItem);
    connect(IndexList, &QListWidget::itemClicked, this, &HelpWindow::OpenItem);
    connect(IndexList, &QListWidget::itemActivated, this, &HelpWindow::OpenItem);
    connect(IndexFilter, &QLineEdit::textChanged, this, &HelpWindow::FilterIndex);
    connect(IndexFilter, &QLineEdit::returnPressed, this, &HelpWindow::OpenFirstKeyword);
    auto* back = new QShortcut(QKeySequence::Back, this);
    connect(back, &QShortcut::activated, Browser, &QTextBrowser::backward);
    // F1 inside the help window returns to the contents page.
    auto* contents = new QShortcut(Qt::Key_F1, this);
    connect(contents, &QShortcut::activated, this, &HelpWindow::ShowContents);
}

void HelpWindow::PlaceFirstBeside(QWidget& mainForm) {
    // Only remembered here; placing happens in Present. The QPointer turns null if the main window
    // is deleted, and placing is then skipped.
    mainForm_ = &mainForm;
}

void HelpWindow::ShowContents() {
    Tabs->setCurrentIndex(0);
    OpenPage(kHelpContentsPage);
    Present();
}

void HelpWindow::ShowIndex() {
    Tabs->setCurrentIndex(1);
    // Opens the contents page only when nothing is shown yet, so the page in view stays.
    if (Browser->source().isEmpty()) OpenPage(kHelpContentsPage);
    Present();
    IndexFilter->setFocus();
    // Selecting the old filter text lets new typing replace it.
    IndexFilter->selectAll();
}

void HelpWindow::OpenPage(const QString& target) {
    Browser->setSource(HelpUrl(target));
}

QString HelpWindow::CurrentPage() const {
    return Browser->source().fileName();
}

QStringList HelpWindow::ShownKeywords() const {
    QStringList shown;
    for (int row = 0; row < IndexList->count(); ++row)
        if (!IndexList->item(row)->isHidden()) shown << IndexList->item(row)->text();
    return shown;
}

void HelpWindow::Present() {
    // placed_ is set only after a placing, so with no main window given the window is placed the
    // first time one is.
    if (!placed_ && mainForm_) {
        PlaceBesideMainForm();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::PlaceBesideMainForm() {
    const QRect main = mainForm_->frameGeometry();
    // A window never shown has no frame yet; it will get one like the main window's.
    const QRect inner = mainForm_->geometry();
    // The frame's thickness on each side: a frame left of 100 and a client left of 108 give a left
    // margin of 8. The help window's own size() excludes its frame, so it is grown by these
    // margins.
    const QMargins frame(inner.left() - main.left(), inner.top() - main.top(),
                         main.right() - inner.right(), main.bottom() - inner.bottom());
    int menuBottom = inner.top();
    if (const auto* window = qobject_cast<const QMainWindow*>(mainForm_.data()))
        menuBottom = window->menuBar()->mapToGlobal(QPoint(0, window->menuBar()->height())).y();
    const QScreen* screen = mainForm_->screen();
    // With no screen known, the main window's frame serves as the room.
    const QRect room = screen ? screen->availableGeometry() : main;
    move(HelpPlacement(main, menuBottom, size().grownBy(frame), room));
}

void HelpWindow::FilterIndex(const QString& text) {
    const QString wanted = text.trimmed();
    for (int row = 0; row < IndexList->count(); ++row) {
        QListWidgetItem* item = IndexList->item(row);
        // An empty filter is contained in every text, so clearing it shows all the keywords again.
        item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

void HelpWindow::OpenFirstKeyword() {
    // Enter opens the first keyword still shown; it does nothing when the filter hides them all.
    for (int row = 0; row < IndexList->count(); ++row)
        if (!IndexList->item(row)->isHidden()) {
            OpenItem(IndexList->item(row));
            return;
        }
}

void HelpWindow::OpenItem(QListWidgetItem* item) {
    if (item) OpenPage(item->data(kTargetRole).toString());
}
