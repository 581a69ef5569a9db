/*
 * Lets the user rate each pending item and pick a weighting, then reorders the schedule. The
 * ArrangeSession holds the selected row, the ratings and the mode; the widgets only mirror it.
 * Every input (a list click, 前へ/次へ, a rating, a mode change) goes to the session first, then
 * showSession redraws the list selection and the three rating rows from it. 実行 takes the session's
 * resulting order of source rows, hands it to AutoArrange::reorder on the schedule and accepts;
 * キャンセル only rejects, leaving the schedule untouched.
 */
#include "gui/arrange/AutoArrangeDialog.h"

#include "core/schedule/PendingItemsModel.h"
#include "gui/arrange/RatingGroup.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/platform/FixedDialogFrame.h"
#include "gui/platform/PendingTextColumn.h"
#include "gui/platform/ScreenTwips.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString title = QStringLiteral("オートアレンジ");
} // namespace

AutoArrangeDialog::AutoArrangeDialog(CommandContext &context)
    : QDialog(context.view().dialogParent()), m_context(context),
      m_session(context.schedule().pendingCount())
{
    FixedDialogFrame::apply(*this, FixedDialogFrame::CloseBox::Shown);
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("ZUMok -オートアレンジ-"));
    setModal(true);
    buildControls();

    // The command has moved the active item to the top, so the pending items are the whole
    // schedule. The list shows them from the store: a row is read only when it comes into view,
    // and nothing in the schedule changes while the dialog is open except by 実行.
    auto *texts = new PendingTextColumn(m_list);
    // The proxy is parented to the list, so it is destroyed with the dialog while the schedule's
    // own model stays.
    texts->setSourceModel(context.schedule().pending());
    m_list->setModel(texts);
    m_list->setModelColumn(PendingItemsModel::TextColumn);
    m_modes->addItems(AutoArrange::modeNames());
    // The combo index is used directly as the Mode value, here and in the currentIndexChanged
    // handler, so modeNames must list the modes in the enum's order.
    m_modes->setCurrentIndex(int(m_session.mode()));
    // Runs before the signals are connected, so setting the first selection does not go through
    // selectionMoved.
    showSession();
    // The size must be known before the dialog is centred, which happens before it is shown.
    ensurePolished();
    layout()->activate();
    // A fixed size also keeps the user from resizing the dialog.
    setFixedSize(sizeHint());

    QItemSelectionModel *selection = m_list->selectionModel();
    // showSession sets the current row itself; selectionMoved ignores the row the session already
    // holds, which stops that from feeding back into the session.
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { selectionMoved(current.row()); });
    // A Ctrl+click would leave no item selected while the rows still show one.
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_list->selectionModel()->hasSelection())
            showSession();
    });
    connect(m_previous, &QPushButton::clicked, this, &AutoArrangeDialog::showPrevious);
    connect(m_next, &QPushButton::clicked, this, &AutoArrangeDialog::showNext);
    connect(m_modes, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_session.setMode(AutoArrange::Mode(index)); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_run, &QPushButton::clicked, this, &AutoArrangeDialog::run);
}

// The lambda captures the row's scale, so all three rows share one rate() handler; every widget
// made here is parented to the dialog.
AutoArrangeDialog::RatingRow AutoArrangeDialog::makeRow(AutoArrange::Scale scale,
                                                        const QString &name, const QString &caption,
                                                        const QString &arrow)
{
    RatingRow row;
    row.scale = scale;
    row.caption = new QLabel(caption, this);
    row.ratings = new RatingGroup(name, this);
    row.arrow = new QLabel(arrow, this);
    // The row is named by what it rates, "期限" rather than the caption's "期限：".
    row.caption->setBuddy(row.ratings);
    row.ratings->setAccessibleName(QString(caption).remove(u'：'));
    connect(row.ratings, &RatingGroup::rated, this,
            [this, scale](int rating) { rate(scale, rating); });
    return row;
}

void AutoArrangeDialog::buildControls()
{
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    m_list->setAccessibleName(QStringLiteral("並べ替える予定"));

    m_previous = new QPushButton(QStringLiteral("前へ(&B)"), this);
    m_previous->setObjectName(QStringLiteral("Command1"));
    m_next = new QPushButton(QStringLiteral("次へ(&N)"), this);
    m_next->setObjectName(QStringLiteral("Command2"));

    using AutoArrange::Scale;
    m_rows[0] = makeRow(Scale::Deadline, QStringLiteral("Labelk"), QStringLiteral("期限："),
                        QStringLiteral("→近い"));
    m_rows[1] = makeRow(Scale::RequiredTime, QStringLiteral("Labelh"), QStringLiteral("必要時間："),
                        QStringLiteral("→長い"));
    m_rows[2] = makeRow(Scale::Importance, QStringLiteral("Labelj"), QStringLiteral("重要度："),
                        QStringLiteral("→高い"));
    // Object names follow row order: row 0 gets Label1 and Label4, row 2 gets Label3 and Label6.
    for (int r = 0; r < 3; ++r) {
        m_rows[std::size_t(r)].caption->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        m_rows[std::size_t(r)].arrow->setObjectName(QStringLiteral("Label%1").arg(r + 4));
    }

    m_modes = new QComboBox(this);
    m_modes->setObjectName(QStringLiteral("Combo1"));
    m_modes->setEditable(false);
    m_modes->setAccessibleName(QStringLiteral("並べ替えの方法"));

    m_cancel = new QPushButton(QStringLiteral("キャンセル(&C)"), this);
    m_cancel->setObjectName(QStringLiteral("Command3"));
    m_run = new QPushButton(QStringLiteral("実行(&O)"), this);
    m_run->setObjectName(QStringLiteral("Command4"));
    // The button that does the work stands out.
    m_run->setMinimumHeight(m_cancel->sizeHint().height() * 3 / 2);
    m_run->setMinimumWidth(m_cancel->sizeHint().width() * 3 / 2);
    // With autoDefault off, none of these buttons becomes the default merely by taking focus, so
    // Enter does not press whichever button was last focused.
    for (QPushButton *button : {m_previous, m_next, m_cancel, m_run})
        button->setAutoDefault(false);

    auto *navigation = new QHBoxLayout;
    navigation->addStretch();
    navigation->addWidget(m_previous);
    navigation->addWidget(m_next);

    auto *ratings = new QGridLayout;
    ratings->setHorizontalSpacing(0);
    // The squares stand where they would without the focus frame's room around them.
    const int frameMargin = m_rows[0].ratings->frameMargin();
    // Each group has frameMargin above and below its squares, so two margins meet between rows;
    // with a margin of 2 the spacing is toPixels(120) minus 4.
    ratings->setVerticalSpacing(ScreenTwips::toPixels(120) - 2 * frameMargin);
    // Column 2 stays empty and only holds the gap between squares and arrows; arrows go in column
    // 3, and column 4 stretches to take any extra width so the rows stay packed to the left.
    constexpr int arrowGapColumn = 2;
    for (int r = 0; r < 3; ++r) {
        const RatingRow &row = m_rows[std::size_t(r)];
        // The group's own left margin adds to this gap, hence the subtraction.
        row.caption->setContentsMargins(0, 0, ScreenTwips::toPixels(90) - frameMargin, 0);
        ratings->addWidget(row.caption, r, 0);
        ratings->addWidget(row.ratings, r, 1);
        ratings->addWidget(row.arrow, r, arrowGapColumn + 1);
    }
    ratings->setColumnMinimumWidth(arrowGapColumn, ScreenTwips::toPixels(100) - frameMargin);
    ratings->setColumnStretch(arrowGapColumn + 2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(m_run);

    auto *right = new QVBoxLayout;
    right->addLayout(navigation);
    right->addSpacing(ScreenTwips::toPixels(120));
    right->addLayout(ratings);
    right->addSpacing(ScreenTwips::toPixels(120));
    right->addWidget(m_modes);
    right->addStretch();
    right->addSpacing(ScreenTwips::toPixels(120));
    right->addLayout(buttons);

    m_list->setMinimumWidth(ScreenTwips::toPixels(3000));
    auto *outer = new QHBoxLayout(this);
    outer->addWidget(m_list, 1);
    outer->addLayout(right);
}

void AutoArrangeDialog::rate(AutoArrange::Scale scale, int rating)
{
    // Only shown: the rating reaches the item when the selection moves or 実行 runs.
    m_session.rate(scale, rating);
    showSession();
}

void AutoArrangeDialog::selectionMoved(int row)
{
    // A negative row comes when the current index is cleared; the session's own row comes back
    // when showSession has just set it.
    if (row < 0 || row == m_session.selectedIndex())
        return;
    // The session receives the rating of the row being left when the selection moves, so an
    // unrated move still carries the ratings shown.
    m_session.select(row);
    showSession();
}

void AutoArrangeDialog::showPrevious()
{
    m_session.previous();
    showSession();
}

void AutoArrangeDialog::showNext()
{
    m_session.next();
    showSession();
}

void AutoArrangeDialog::showSession()
{
    // With no items there is no row to select; the rating rows are still refreshed below.
    if (m_session.itemCount() > 0) {
        // The row the session has selected already: selectionMoved leaves it alone.
        const QModelIndex selected =
            m_list->model()->index(m_session.selectedIndex(), PendingItemsModel::TextColumn);
        // ClearAndSelect drops any other selection, so one row stays selected under
        // SingleSelection.
        m_list->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
        m_list->scrollTo(selected);
    }
    const AutoArrange::Ratings shown = m_session.shownRatings();
    // Each row shows the session's rating for its own scale, whatever row of m_rows it sits in.
    for (const RatingRow &row : m_rows)
        row.ratings->showRating(shown.value(row.scale));
}

void AutoArrangeDialog::run()
{
    // Only the high assist level asks, and No is the default button; a No returns before the
    // session or the schedule changes.
    if (m_context.assistLevel() == AssistLevel::High &&
        !m_context.dialogs().askYesNo(
            title, QStringLiteral("オートアレンジを実行しますか？自動で予定の順番を並べ替えます。"),
            MessageButton::No))
        return;
    const QList<int> sources = m_session.run();
    // Input is blocked while the schedule is reordered; the two status texts bracket the reorder.
    setEnabled(false);
    m_context.view().setStatus(QStringLiteral("オートアレンジ実行中..."));
    AutoArrange::reorder(m_context.schedule(), sources);
    m_context.view().setStatus(QStringLiteral("オートアレンジが完了しました。"));
    setEnabled(true);
    // Closing returns from exec in ArrangeCommands::arrange, which then calls AutoArrange::end.
    accept();
}
