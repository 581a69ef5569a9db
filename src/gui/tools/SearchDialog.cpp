#include "gui/tools/SearchDialog.h"

#include "gui/platform/ItemInputBox.h"
#include "gui/platform/ScreenReaderSupport.h"
#include "gui/platform/SpokenNotice.h"

#include "core/geometry/DialogPlacement.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/platform/FixedDialogFrame.h"
#include "gui/platform/ScreenTwips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// The dialog as designed, outer size.
constexpr int designedWidth = 4815;
} // namespace

SearchDialog::SearchDialog(CommandContext &context)
    : QDialog(context.view().dialogParent()), m_context(context)
{
    FixedDialogFrame::apply(*this, FixedDialogFrame::CloseBox::Shown);
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("ZUMok -検索-"));
    setModal(true);
    buildControls();
    showState();
    m_text->setFocus();
    // The size must be known before the dialog is centred, which happens before it is shown.
    ensurePolished();
    layout()->activate();
    setFixedSize(sizeHint().expandedTo(QSize(ScreenTwips::toPixels(designedWidth), 0)));

    connect(m_text, &ItemInputBox::enterPressed, this, &SearchDialog::enterPressed);
    connect(m_search, &QPushButton::clicked, this, &SearchDialog::search);
    connect(m_conditions, &QPushButton::clicked, this, &SearchDialog::resetConditions);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SearchDialog::buildControls()
{
    m_label = new QLabel(QStringLiteral("以下で指定した文字列を検索します。"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_exactOnly = new QCheckBox(QStringLiteral("完全一致のみ対象(&A)"), this);
    m_exactOnly->setObjectName(QStringLiteral("Check1"));
    m_text = new ItemInputBox(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setAccessibleName(QStringLiteral("検索する文字列"));
    m_label->setBuddy(m_text);
    m_cancel = new QPushButton(QStringLiteral("キャンセル(&C)"), this);
    m_cancel->setObjectName(QStringLiteral("Command3"));
    m_conditions = new QPushButton(QStringLiteral("条件設定(&R)"), this);
    m_conditions->setObjectName(QStringLiteral("Command1"));
    m_search = new QPushButton(this);
    m_search->setObjectName(QStringLiteral("Command2"));
    m_search->setMinimumHeight(m_cancel->sizeHint().height() * 3 / 2);
    // No default button: Enter on the check box would otherwise press whichever button last had
    // the focus, キャンセル to begin with. Enter in the box and on a button keeps its own meaning.
    for (QPushButton *button : {m_cancel, m_conditions, m_search})
        button->setAutoDefault(false);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_status = new QLabel(m_statusBar);
    m_status->setObjectName(QStringLiteral("StatusBar1Panel"));
    m_statusBar->addWidget(m_status, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel, 1, Qt::AlignBottom);
    buttons->addWidget(m_conditions, 1, Qt::AlignBottom);
    buttons->addWidget(m_search, 1);

    auto *content = new QVBoxLayout;
    content->addWidget(m_label);
    content->addWidget(m_exactOnly);
    content->addWidget(m_text);
    content->addLayout(buttons);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    const int margin = ScreenTwips::toPixels(120);
    content->setContentsMargins(margin, margin, margin, margin);
    outer->addLayout(content);
    outer->addWidget(m_statusBar);
}

QString SearchDialog::status() const
{
    return m_status->text();
}

void SearchDialog::enterPressed()
{
    // With the box empty the key does nothing, so no search starts on an empty text.
    if (!m_text->text().isEmpty())
        m_search->setFocus(Qt::TabFocusReason);
}

void SearchDialog::search()
{
    // The rows are read in the store: a search through a long list copies none of them.
    const SearchSession::Step step =
        m_session.search(m_text->text(), m_exactOnly->isChecked(),
                         ItemTexts(*m_context.schedule().pending()), selectedRow());
    m_text->setText(step.searchText);
    selectRow(step.selectRow);
    showState();
    switch (step.outcome) {
    case SearchSession::Outcome::Found:
        keepListInSight();
        // Pressing the same button again finds the next match.
        m_search->setFocus();
        break;
    case SearchSession::Outcome::BlankText:
    case SearchSession::Outcome::NotFound:
        m_text->setFocus();
        break;
    }
}

void SearchDialog::keepListInSight()
{
    // Opened in the middle of the screen, the dialog may well stand over the row it selects.
    if (!frameGeometry().intersects(m_context.view().listArea()))
        return;
    QRect area = m_context.view().availableScreenArea();
    if (area.isNull() && screen())
        area = screen()->availableGeometry();
    if (area.isNull())
        return;
    move(DialogPlacement::besideOwner(frameGeometry(), m_context.view().frame(), area));
}

void SearchDialog::resetConditions()
{
    m_session.resetConditions();
    selectRow(-1);
    showState();
    m_text->setFocus();
}

void SearchDialog::showState()
{
    m_status->setText(m_session.status());
    SpokenNotice::of(this)->say(m_session.status());
    m_search->setText(m_session.buttonCaption());
    ScreenReaderSupport::nameAfterCaption(m_search);
    m_conditions->setEnabled(m_session.canResetConditions());
    m_exactOnly->setEnabled(m_session.conditionsEditable());
    m_text->setEnabled(m_session.conditionsEditable());
}

int SearchDialog::selectedRow() const
{
    return m_context.view().selectedRow();
}

void SearchDialog::selectRow(int row)
{
    if (row < 0)
        m_context.view().clearSelection();
    else
        m_context.view().selectRow(row);
}
