#include "finder/DevFinder.h"

#include "camweb/FamilyWeb.h"
#include "camweb/WebCall.h"
#include "core/AddressText.h"
#include "core/AnsiCodec.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "core/SearchTargets.h"
#include "discovery/list/CsvExport.h"
#include "discovery/list/DeviceListModel.h"
#include "discovery/list/ExportFile.h"
#include "discovery/list/ListColumns.h"
#include "discovery/search/SearchSession.h"
#include "discovery/set/ApplyDetails.h"
#include "discovery/set/SetConflicts.h"
#include "finder/AccountPrompt.h"
#include "finder/AutoConfig.h"
#include "finder/BatchSetDialog.h"
#include "finder/CloudIdFetcher.h"
#include "finder/DetailsPane.h"
#include "finder/DetailsReader.h"
#include "finder/DeviceFilter.h"
#include "finder/InputChecks.h"
#include "finder/SetFlow.h"
#include "finder/TargetsDialog.h"
#include "finder/WifiLauncher.h"
#include "gui/ModalSeam.h"
#include "gui/SetWarning.h"
#include "gui/UserPrompts.h"

#include "ui_DevFinder.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString toBase64(const QByteArray &bytes)
{
  return QString::fromLatin1(bytes.toBase64());
}

QByteArray fromBase64(const std::optional<QString> &text)
{
  return text ? QByteArray::fromBase64(text->toLatin1()) : QByteArray();
}

} // namespace

TfrmDevFinder::TfrmDevFinder(const AppConfig &config, SettingsStore store, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmDevFinder>()), m_config(config), m_store(std::move(store))
{
  ui->setupUi(this);
  FormCreate();
}

TfrmDevFinder::~TfrmDevFinder()
{
  m_timer.stop();
  saveLayout();
  // The session's list goes last and clears the selection as it goes, and Qt takes the
  // widgets, the pane among them, down after this body: by then the flows are gone, so
  // nothing the window owns (model, selection, header, boxes) may call back into it.
  for (QObject *child : findChildren<QObject *>())
    disconnect(child, nullptr, this, nullptr);
  if (m_session)
    disconnect(m_session.get(), nullptr, this, nullptr);
  FreeAdapterList(m_Cards);
}

void TfrmDevFinder::FormCreate()
{
  m_pane = ui->GroupBox1;
  m_pane->setDdnsDomainSuffix(m_config.ddnsDomainSuffix);
  ApplyLanguage();

  GetAdapterList(m_Cards);
  for (const auto &card : m_Cards)
    ui->cmbCards->addItem(FromAnsi(card->name()));
  ui->cmbCards->setCurrentIndex(m_Cards.empty() ? -1 : 0);
  cmbCardsChange();

  m_session = std::make_unique<SearchSession>(ListLayout::Finder, m_config);
  m_socketTrouble = SearchSession::describe(m_session->open());

  setUpList();
  QHeaderView *header = ui->ListView->header();
  connect(header, &QHeaderView::sectionClicked, this,
          [this](int section) { ListViewColumnClick(m_filter->sourceColumn(section)); });
  m_model->followSelection(ui->ListView->selectionModel());
  connect(m_model, &DeviceListModel::selectedRowChanged, this, &TfrmDevFinder::ListViewSelectItem);
  // The selected camera's record changed where it is listed.
  connect(m_model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            const int row = m_model->selectedRow();
            if (row >= 0 && topLeft.row() <= row && row <= bottomRight.row())
              refreshSelected();
          });
  makeSetFlow(WebSetters(WebLimits::FromConfig(m_config)));
  m_wifi = std::make_unique<WifiLauncher>(
      *this, m_config,
      WifiLauncher::Texts{Fconurl, Ferrorinfo, MsgNoWifi, MsgReminderCaption, MsgWarningCaption});
  connect(m_wifi.get(), &WifiLauncher::busyChanged, this, &TfrmDevFinder::updateActions);
  m_cloudId = std::make_unique<CloudIdFetcher>(*this, m_config, m_session->list(),
                                               CloudIdFetcher::Texts{MsgCloudIdFailed, MsgWarningCaption});
  connect(m_cloudId.get(), &CloudIdFetcher::busyChanged, this, &TfrmDevFinder::updateActions);
  // Shown only while the asked camera's row is the one in the pane.
  connect(m_cloudId.get(), &CloudIdFetcher::answered, this, [this](int row) {
    if (row == m_model->selectedRow())
      m_pane->showCloudId(*m_session->list().record(row));
  });
  m_reader = std::make_unique<DetailsReader>(*this, m_config);
  connect(m_reader.get(), &DetailsReader::finished, this, &TfrmDevFinder::detailsRead);
  connect(ui->ListView, &QAbstractItemView::doubleClicked, this, &TfrmDevFinder::btnopeninClick);
  connect(ui->cmbCards, &QComboBox::activated, this, &TfrmDevFinder::cmbCardsChange);
  connect(ui->btnsearch, &QPushButton::clicked, this, &TfrmDevFinder::btnsearchClick);
  connect(ui->btntargets, &QPushButton::clicked, this, &TfrmDevFinder::btntargetsClick);
  connect(ui->btnapply, &QPushButton::clicked, this, &TfrmDevFinder::btnapplyClick);
  connect(ui->btnFill, &QPushButton::clicked, this, &TfrmDevFinder::btnFillClick);
  connect(ui->spbExport, &QToolButton::clicked, this, &TfrmDevFinder::spbExportClick);
  connect(ui->spbSetAddresses, &QToolButton::clicked, this, &TfrmDevFinder::spbSetAddressesClick);
  connect(ui->ListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TfrmDevFinder::updateActions);
  connect(m_pane, &DetailsPane::openInnerClicked, this, &TfrmDevFinder::btnopeninClick);
  connect(m_pane, &DetailsPane::openOuterClicked, this, &TfrmDevFinder::btnopenoutClick);
  connect(m_pane, &DetailsPane::cloudIdClicked, this, &TfrmDevFinder::GetZorviIDBtnClick);
  connect(m_pane, &DetailsPane::wirelessClicked, this, &TfrmDevFinder::btnsetwifiClick);
  connect(m_session.get(), &SearchSession::detailsArrived, this, &TfrmDevFinder::showLateDetails);
  connect(&m_timer, &QTimer::timeout, this, &TfrmDevFinder::Timer1Timer);

  connect(ui->edtFilter, &QLineEdit::textChanged, this, &TfrmDevFinder::edtFilterChange);
  setUpMenus();
  restoreLayout();

  ShowSelectedDevice();
  resize(sizeHint().expandedTo(QSize(860, 540)));
  m_timer.start(1000);
}

void TfrmDevFinder::makeSetFlow(WebSetterMaker webSetters)
{
  m_setFlow = std::make_unique<SetFlow>(
      *this, *m_session, *m_model, *ui->ListView, m_config,
      SetFlow::Texts{MsgNotSet, MsgNothingToSend, MsgWarningCaption, MsgReminderCaption},
      std::move(webSetters));
  connect(m_setFlow.get(), &SetFlow::waitingChanged, this, &TfrmDevFinder::updateActions);
  connect(m_setFlow.get(), &SetFlow::relisted, this, &TfrmDevFinder::updateCount);
  connect(m_setFlow.get(), &SetFlow::webSetEnded, this, [this](const TDevInfo &camera, bool newAddress) {
    m_reader->webSetEnded(camera, newAddress);
    refreshSelected();
  });
  connect(m_setFlow.get(), &SetFlow::reselected, this, [this](const TDevInfo &camera) {
    if (m_appliedTyped && DetailsReader::sameCamera(camera, m_appliedCamera))
      m_pane->restoreTyped(*m_appliedTyped);
    m_appliedTyped.reset();
  });
  connect(m_setFlow.get(), &SetFlow::notTaken, this, [this](const TDevInfo &camera) {
    const TDevInfo *rec = selectedRecord();
    if (!rec || !DetailsReader::sameCamera(*rec, camera))
      return;
    // What the camera reports where the user typed nothing, the typed values kept and marked.
    refreshSelected();
    m_pane->markNotSent(MsgFieldNotSent);
  });
}

void TfrmDevFinder::setWebSetters(WebSetterMaker webSetters)
{
  if (!m_setFlow->isRunning())
    makeSetFlow(std::move(webSetters));
}

void TfrmDevFinder::setUpList()
{
  m_model = new DeviceListModel(m_session->list(), this);
  m_filter = new DeviceFilter(*m_model, this);
  m_filter->setMissingText(MsgNotAnswering);
  ui->ListView->setModel(m_filter);
  QHeaderView *header = ui->ListView->header();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  // Widths the user sets are kept, so they are not measured from the rows (which would also
  // cost a pass over 10,000 of them).
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(true);
  // Columns are not moved by dragging: the list's order is the one kept and copied.
  header->setSectionsMovable(false);
  const QFontMetrics fm = ui->ListView->fontMetrics();
  const int pad = 3 * fm.averageCharWidth();
  for (const ListColumn &column : ListColumns(ListLayout::Finder))
    m_columnWidths.append(std::max(fm.horizontalAdvance(QLatin1StringView(column.sample)),
                                   fm.horizontalAdvance(column.header())) +
                          pad);
  // A width the user gives a column is kept for it, shown or not; the last column stretches
  // to the edge, which is not a width of its own.
  connect(header, &QHeaderView::sectionResized, this, [this, header](int section, int, int size) {
    const int column = m_filter->sourceColumn(section);
    if (column >= 0 && section < header->count() - 1 && !m_applyingWidths)
      m_columnWidths[column] = size;
  });
}

void TfrmDevFinder::showColumns(const QList<int> &columns)
{
  m_filter->setColumns(columns);
  QHeaderView *header = ui->ListView->header();
  // The sort indicator stands on a section; sections move with the columns shown.
  header->setSortIndicator(-1, Qt::AscendingOrder);
  m_applyingWidths = true;
  for (int section = 0; section < header->count(); ++section)
    header->resizeSection(section, m_columnWidths.value(m_filter->sourceColumn(section), 100));
  m_applyingWidths = false;
}

void TfrmDevFinder::setUpMenus()
{
  QHeaderView *header = ui->ListView->header();
  m_columnMenu = new QMenu(this);
  m_columnMenu->setObjectName(u"mnuColumns"_s);
  for (const ListColumn &column : ListColumns(ListLayout::Finder)) {
    const int c = column.id;
    QAction *a = m_columnMenu->addAction(m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    a->setObjectName(u"actColumn%1"_s.arg(c));
    a->setCheckable(true);
    a->setEnabled(column.shown != ColumnShown::Always);
    connect(a, &QAction::toggled, this, [this, c](bool on) {
      QList<int> columns = m_filter->columns();
      if (on == columns.contains(c))
        return;
      if (on)
        columns.append(c);
      else
        columns.removeAll(c);
      showColumns(columns);
    });
  }
  connect(m_columnMenu, &QMenu::aboutToShow, this, [this] {
    const QList<QAction *> actions = m_columnMenu->actions();
    for (int c = 0; c < actions.size(); ++c)
      actions[c]->setChecked(m_filter->columns().contains(c));
  });
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(header, &QWidget::customContextMenuRequested, this,
          [this, header](const QPoint &at) { m_columnMenu->popup(header->mapToGlobal(at)); });

  auto action = [this](QWidget *owner, const QString &name, const QString &text, QKeySequence keys,
                       Qt::ShortcutContext context, auto slot) {
    auto *a = new QAction(text, owner);
    a->setObjectName(name);
    a->setShortcut(keys);
    a->setShortcutContext(context);
    owner->addAction(a);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QTreeView *list = ui->ListView;
  // Keys on the list act on its rows; F5 and Ctrl+F anywhere in the window.
  QAction *copyAddress = action(list, u"actCopyAddress"_s, tr("复制 IP 地址"), {}, Qt::WidgetShortcut,
                                &TfrmDevFinder::CopyAddress);
  QAction *copyMac =
      action(list, u"actCopyMac"_s, tr("复制 MAC 地址"), {}, Qt::WidgetShortcut, &TfrmDevFinder::CopyMac);
  QAction *copyRow = action(list, u"actCopyRow"_s, tr("复制行"), QKeySequence::Copy, Qt::WidgetShortcut,
                            &TfrmDevFinder::CopyRows);
  QAction *openPage = action(list, u"actOpenPage"_s, tr("打开摄像机网页"), QKeySequence(Qt::Key_Return),
                             Qt::WidgetShortcut, &TfrmDevFinder::btnopeninClick);
  openPage->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  QAction *wireless = action(list, u"actWireless"_s, tr("无线设置…"), {}, Qt::WidgetShortcut,
                             &TfrmDevFinder::btnsetwifiClick);
  QAction *remove = action(list, u"actRemoveRow"_s, tr("移除不再应答的行"), QKeySequence::Delete,
                           Qt::WidgetShortcut, &TfrmDevFinder::RemoveMissingRows);
  QAction *search = action(this, u"actSearchAgain"_s, tr("重新查找"), QKeySequence(Qt::Key_F5),
                           Qt::WidgetWithChildrenShortcut, &TfrmDevFinder::btnsearchClick);
  action(this, u"actFindInList"_s, tr("筛选"), QKeySequence::Find, Qt::WidgetWithChildrenShortcut, [this] {
    ui->edtFilter->setFocus(Qt::ShortcutFocusReason);
    ui->edtFilter->selectAll();
  });

  m_rowMenu = new QMenu(this);
  m_rowMenu->setObjectName(u"mnuRow"_s);
  m_rowMenu->addActions({copyAddress, copyMac, copyRow});
  m_rowMenu->addSeparator();
  m_rowMenu->addActions({openPage, wireless});
  m_rowMenu->addSeparator();
  m_rowMenu->addActions({remove, search});
  connect(m_rowMenu, &QMenu::aboutToShow, this, [=, this] {
    const bool has = selectedRecord() != nullptr;
    for (QAction *a : {copyAddress, copyMac, copyRow})
      a->setEnabled(has);
    openPage->setEnabled(has && !m_pane->innerUrl().isEmpty());
    wireless->setEnabled(m_pane->wirelessEnabled());
    remove->setEnabled(
        has &&
        m_model->data(m_model->index(m_model->selectedRow(), 0), DeviceListModel::MissingRole).toBool());
  });
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint &at) {
    // The row under the pointer is the one the menu acts on, as a click would choose it.
    const QModelIndex index = list->indexAt(at);
    if (index.isValid() && !list->selectionModel()->isRowSelected(index.row(), {}))
      list->setCurrentIndex(index);
    m_rowMenu->popup(list->viewport()->mapToGlobal(at));
  });
}

void TfrmDevFinder::restoreLayout()
{
  const QByteArray splitter = fromBase64(m_store.readText(FinderSetting::Splitter));
  if (!splitter.isEmpty())
    ui->splitter->restoreState(splitter);
  else
    ui->splitter->setSizes({1, 0}); // at first the details take their least width, the list the rest
  // The list takes what the window gains; the details keep their size.
  ui->splitter->setStretchFactor(0, 1);
  ui->splitter->setStretchFactor(1, 0);
  // Stored values that are no numbers (or no columns) are ignored: the defaults stand.
  const QStringList widths =
      m_store.readText(FinderSetting::ColumnWidths).value_or(QString()).split(u' ', Qt::SkipEmptyParts);
  for (qsizetype c = 0; c < widths.size() && c < m_columnWidths.size(); ++c) {
    bool ok = false;
    if (const int w = widths[c].toInt(&ok); ok && w > 0)
      m_columnWidths[c] = w;
  }
  QList<int> columns;
  for (const QString &text :
       m_store.readText(FinderSetting::Columns).value_or(QString()).split(u' ', Qt::SkipEmptyParts)) {
    bool ok = false;
    if (const int c = text.toInt(&ok); ok && c >= 0 && c < m_model->columnCount())
      columns.append(c);
  }
  if (columns.isEmpty())
    columns = ColumnsShownAtFirst(ListLayout::Finder);
  showColumns(columns);
}

void TfrmDevFinder::saveLayout()
{
  m_store.writeText(FinderSetting::Splitter, toBase64(ui->splitter->saveState()));
  QStringList columns, widths;
  for (int c : m_filter->columns())
    columns << QString::number(c);
  for (int w : std::as_const(m_columnWidths))
    widths << QString::number(w);
  m_store.writeText(FinderSetting::Columns, columns.join(u' '));
  m_store.writeText(FinderSetting::ColumnWidths, widths.join(u' '));
}

int TfrmDevFinder::sourceRow(const QModelIndex &viewIndex) const
{
  const QModelIndex source = m_filter->mapToSource(viewIndex);
  return source.isValid() ? source.row() : -1;
}

void TfrmDevFinder::edtFilterChange(const QString &text)
{
  // A chosen row the new text hides is let go first: otherwise the view would move the
  // highlight (and the details) to a neighbour the user did not choose.
  const int selected = m_model->selectedRow();
  if (selected >= 0 && !m_filter->matches(selected, text))
    m_model->setSelectedRow(-1);
  m_filter->setText(text);
  updateCount();
}

void TfrmDevFinder::CopyRows()
{
  QModelIndexList rows = ui->ListView->selectionModel()->selectedRows();
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
  QStringList lines;
  for (const QModelIndex &row : std::as_const(rows)) {
    QStringList cells;
    for (int c = 0; c < m_filter->columnCount(); ++c)
      cells << row.siblingAtColumn(c).data().toString();
    lines << cells.join(u'\t');
  }
  if (!lines.isEmpty())
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

void TfrmDevFinder::CopyAddress()
{
  if (const TDevInfo *rec = selectedRecord())
    QGuiApplication::clipboard()->setText(RecordText(*rec, rec->szIP));
}

void TfrmDevFinder::CopyMac()
{
  if (const TDevInfo *rec = selectedRecord())
    QGuiApplication::clipboard()->setText(RecordText(*rec, rec->szMac));
}

void TfrmDevFinder::RemoveMissingRows()
{
  QList<int> rows;
  for (const QModelIndex &index : ui->ListView->selectionModel()->selectedRows()) {
    const int row = sourceRow(index);
    if (row >= 0 && m_model->data(m_model->index(row, 0), DeviceListModel::MissingRole).toBool())
      rows.append(row);
  }
  // From the end, so the rows still to go keep their numbers.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  for (int row : std::as_const(rows))
    m_session->list().removeAt(row);
  updateCount();
}

void TfrmDevFinder::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  if (!m_shown) {
    m_shown = true;
    FormShow();
  }
}

void TfrmDevFinder::FormShow()
{
  m_session->startAfresh();
  SearchAll();
  // A port another program holds: the user learns which cameras will not show up.
  if (!m_socketTrouble.isEmpty())
    ShowMsgBox(this, tr("有些摄像机无法搜索:\n%1").arg(m_socketTrouble), MsgWarningCaption,
               MsgBox::Ok | MsgBox::IconWarning);
}

void TfrmDevFinder::ApplyLanguage()
{
  ui->retranslateUi(this);
  MsgEnterHttpPort = tr("请输入HTTP端口 ");
  MsgWarningCaption = tr("警告 ");
  MsgConfirmAutoConfig =
      tr("确定要根据当前电脑信息来自动配置选中的网络摄像机?点\"确定\"之后,请等待一到两分钟。");
  MsgReminderCaption = tr("提醒");
  MsgNotFixedIP = tr("当前的连网方式不是\"固定的IP地址（静态IP）\"，不能使用自动设置功能.  ");
  CountPrefix = tr("共有设备: ");
  CountShown = tr("显示 %1 / 共 %2");
  MsgNotAnswering = tr("没有应答");
  Fconurl = tr("不能连接到");
  Ferrorinfo = tr("用户名或密码错误，请确认!");
  MsgNoWifi = tr("无法打开无线设置: %1");
  MsgCloudIdFailed = tr("获取云号失败: %1");
  MsgNotSet = tr("设置没有完成: %1");
  MsgNothingToSend = tr("没有需要修改的参数: 所有的值都和摄像机当前的一样。");
  MsgFieldNotSent = tr("未发送", "a value typed into the pane that a failed set did not deliver");
}

void TfrmDevFinder::SearchAll()
{
  m_session->searchCycle();
}

void TfrmDevFinder::btnsearchClick()
{
  m_session->list().clear();
  SearchAll();
  updateCount();
}

void TfrmDevFinder::btntargetsClick()
{
  QStringList limits;
  for (const SearchSession::Problem &p : m_session->unicastLimits())
    limits << p.text;
  TargetsDialog dialog({m_config.searchTargets, m_config.targetRatePerSecond}, limits, MsgWarningCaption,
                       this);
  if (RunModal(dialog) != QDialog::Accepted)
    return;
  const TargetsDialog::Values v = dialog.values();
  m_store.writeText(SettingName::SearchTargets, v.targets);
  m_store.WriteSetting(SettingName::TargetRatePerSecond, v.ratePerSecond);
  // The same list again keeps the sweep where it stands.
  if (v.targets != m_config.searchTargets)
    m_session->setTargets(SearchTargets::Parse(v.targets));
  m_session->setTargetRate(v.ratePerSecond);
  m_config.searchTargets = v.targets;
  m_config.targetRatePerSecond = v.ratePerSecond;
  Q_EMIT searchTargetsSaved(v.targets, v.ratePerSecond);
}

void TfrmDevFinder::Timer1Timer()
{
  m_session->tick();
  updateCount();
  // A search cycle after a set over the web: the row shows where the camera now is.
  if (m_reader->rereadDueNow(selectedRecord()))
    readSelected(true);
}

void TfrmDevFinder::updateCount()
{
  const int total = m_session->list().count();
  if (m_filter && !m_filter->text().isEmpty())
    ui->lblDevNum->setText(CountShown.arg(m_filter->rowCount()).arg(total));
  else
    ui->lblDevNum->setText(CountPrefix + QString::number(total));
}

void TfrmDevFinder::ListViewColumnClick(int column)
{
  if (column < 0 || column >= m_model->columnCount())
    return;
  const Qt::SortOrder order = m_model->columnClicked(column);
  ui->ListView->header()->setSortIndicator(static_cast<int>(m_filter->columns().indexOf(column)), order);
}

void TfrmDevFinder::ListViewSelectItem()
{
  // A row chosen while a camera is searched afresh: that camera is no longer brought back.
  if (selectedRecord())
    m_setFlow->forgetReselect();
  ShowSelectedDevice();
}

const TDevInfo *TfrmDevFinder::selectedRecord() const
{
  return m_model ? m_model->selectedRecord() : nullptr;
}

std::vector<TDevInfo> TfrmDevFinder::chosenRecords() const
{
  QList<int> rows;
  for (const QModelIndex &index : ui->ListView->selectionModel()->selectedRows())
    rows.append(sourceRow(index));
  std::sort(rows.begin(), rows.end());
  std::vector<TDevInfo> out;
  for (int row : rows)
    if (const TDevInfo *rec = m_model->recordAt(row))
      out.push_back(*rec);
  return out;
}

const TDevInfo *TfrmDevFinder::paneRecord() const
{
  const TDevInfo *rec = selectedRecord();
  if (rec && DetailsReader::needed(*rec))
    if (const TDevInfo *read = m_reader->readOf(*rec))
      return read;
  return rec;
}

void TfrmDevFinder::ShowSelectedDevice()
{
  const TDevInfo *rec = selectedRecord();
  m_pane->showCamera(paneRecord());
  updateActions();
  if (!rec)
    return;
  // Some cameras tell their version and web version only when asked.
  m_session->queryDetails({*rec});
  // Others tell their details only with the account: asked for once the selection has
  // settled (a prompt from within the list's own signal would interrupt it).
  // The camera just set is read at the next tick, where the list shows it now.
  if (DetailsReader::needed(*rec) && !m_reader->readOf(*rec) && !m_reader->rereadWaiting(*rec))
    QTimer::singleShot(0, this, [this] { readSelected(false); });
}

void TfrmDevFinder::readSelected(bool quiet)
{
  const TDevInfo *rec = selectedRecord();
  if (!rec || !DetailsReader::needed(*rec) || m_reader->readOf(*rec) || m_reader->reading(*rec))
    return;
  // A quiet read never prompts: without a known account it waits for the user's next choice.
  if (quiet && !m_reader->accountOf(*rec))
    return;
  m_quietRead = quiet;
  m_reader->start(*rec);
  updateActions();
}

void TfrmDevFinder::detailsRead(const TDevInfo &listed, bool ok, const QString &problem)
{
  const bool quiet = m_quietRead;
  m_quietRead = false;
  const TDevInfo *rec = selectedRecord();
  const FamilyInfo *family = FindFamily(listed.nDevType);
  const bool stillSelected = rec && family && rec->nDevType == listed.nDevType &&
                             RowKeyOf(*rec, *family) == RowKeyOf(listed, *family);
  if (!ok && !quiet)
    ShowMsgBox(this, problem, MsgWarningCaption, MsgBox::Ok | MsgBox::IconWarning);
  if (ok && stillSelected)
    refreshSelected();
  updateActions();
}

void TfrmDevFinder::refreshSelected()
{
  if (const TDevInfo *rec = paneRecord())
    m_pane->refresh(*rec);
  updateActions();
}

void TfrmDevFinder::updateActions()
{
  const TDevInfo *rec = selectedRecord();
  const bool has = rec != nullptr;
  const bool applying = m_setFlow && m_setFlow->waiting();
  // A camera whose details need its account is set only from what was read of it.
  const bool readable = has && (!DetailsReader::needed(*rec) || (m_reader && m_reader->readOf(*rec)));
  ui->btnapply->setEnabled(readable && !applying);
  ui->spbSetAddresses->setEnabled(!applying && ui->ListView->selectionModel() &&
                                  ui->ListView->selectionModel()->hasSelection());
  ui->btnFill->setEnabled(readable && !applying && !ui->edCurIP->text().isEmpty());
  const PaneRules *rules = has ? &PaneRulesOf(rec->nDevType) : nullptr;
  m_pane->setCloudIdEnabled(has && rules->hasCloudId && !(m_cloudId && m_cloudId->busy()));
  // A camera-supplied address becomes a host only when it is IPv4: otherwise the button is off
  // rather than silently doing nothing.
  m_pane->setWirelessEnabled(has && rules->hasWireless && !(m_wifi && m_wifi->busy()) &&
                             IsValidIPv4(rec->szIP));
}

void TfrmDevFinder::cbbnettypeChange()
{
  m_pane->netTypeChanged();
}

void TfrmDevFinder::rbfixClick()
{
  m_pane->dnsChoiceChanged();
}

void TfrmDevFinder::cmbCardsChange()
{
  const int i = ui->cmbCards->currentIndex();
  QLineEdit *boxes[] = {ui->edCurIP, ui->edCurSubmask, ui->edCurGate, ui->edCurDNS, ui->edCurDNS2};
  if (i < 0 || static_cast<std::size_t>(i) >= m_Cards.size()) {
    for (QLineEdit *b : boxes)
      b->clear();
  } else {
    const AdapterRecord &card = *m_Cards[static_cast<std::size_t>(i)];
    const QByteArray values[] = {card.ip(), card.mask(), card.gateway(), card.dns1(), card.dns2()};
    for (std::size_t k = 0; k < std::size(boxes); ++k)
      boxes[k]->setText(QString::fromLatin1(values[k]));
  }
  updateActions();
}

void TfrmDevFinder::refuseInput(QWidget *box, const QString &text)
{
  ShowMsgBox(this, text, MsgWarningCaption, MsgBox::Ok | MsgBox::IconWarning);
  box->setFocus();
}

bool TfrmDevFinder::CollectDetails(TDevInfo &n)
{
  const TDevInfo old = n;
  // Names of a code-page family travel as code-page bytes: a character the code page lacks
  // would reach the camera as another one. A name left as the camera sent it goes back byte
  // for byte.
  if (m_pane->nameBox().edit->text() != RecordText(old, old.szName) &&
      !TextsFitRecords(this, MsgWarningCaption, {m_pane->nameBox()}, {old.nDevType}))
    return false;
  DetailsInput in = m_pane->typed(old);
  if (::CollectDetails(n, in) != CollectResult::Ok) {
    refuseInput(m_pane->portBox(), MsgEnterHttpPort);
    return false;
  }
  // Port 0 would take the camera's web server off the network.
  if (n.Port == 0) {
    refuseInput(m_pane->portBox(), tr("请输入有效的端口 (1-65535): %1").arg(FieldName(m_pane->portLabel())));
    return false;
  }
  m_pane->showSentSecondDns(in.dns2);
  if (const std::optional<NamedBox> bad = m_pane->firstBadAddress(old)) {
    // A typo would move the camera to an address nobody can reach.
    refuseInput(bad->edit, tr("请输入有效的IP地址: %1").arg(FieldName(bad->label)));
    return false;
  }
  return true;
}

void TfrmDevFinder::btnapplyClick()
{
  const TDevInfo *selected = selectedRecord();
  if (!selected || m_setFlow->isRunning())
    return;
  // Copies: the timer may age the row while the prompt is open.
  const bool readFirst = DetailsReader::needed(*selected);
  if (readFirst && !m_reader->readOf(*selected))
    return;
  const TDevInfo old = *paneRecord();
  // The boxes the user has not edited carry the record as listed now.
  m_pane->refresh(old);
  const SetFields edited = m_pane->edited();
  if (!edited)
    return m_setFlow->start(old, old, edited); // it says there is nothing to change
  TDevInfo n = old;
  if (!CollectDetails(n))
    return;
  // Taken now: the row may age out while the warning is open.
  const std::optional<Account> known = readFirst ? m_reader->accountOf(*selected) : std::nullopt;
  const std::vector<SetProblem> problems = CheckPlannedSet(old, n, &m_session->list(), PcAddressesNow());
  if (!ConfirmSetDespite(this, problems, MsgWarningCaption))
    return;
  m_appliedCamera = old;
  m_appliedTyped = m_pane->typedEdits();
  m_setFlow->start(old, n, edited, known);
}

void TfrmDevFinder::btnFillClick()
{
  const TDevInfo *rec = selectedRecord();
  if (!rec)
    return;
  if (!m_pane->autoConfigAllowed(rec->nDevType)) {
    ShowMsgBox(this, MsgNotFixedIP, MsgReminderCaption, MsgBox::Ok | MsgBox::IconWarning);
    return;
  }
  if (ShowMsgBox(this, MsgConfirmAutoConfig, MsgReminderCaption, MsgBox::YesNo) != MsgBox::IdYes)
    return;
  m_pane->fillAutoConfig({ui->edCurIP->text(), ui->edCurSubmask->text(), ui->edCurGate->text(),
                          ui->edCurDNS->text(), ui->edCurDNS2->text()});
  btnapplyClick();
}

void TfrmDevFinder::spbExportClick()
{
  // The export file stays the default; CSV is for spreadsheets. The type chosen, or a name
  // ending in .csv, picks the writer.
  const QString exportType = tr("导出文件 (*.txt)");
  const QString csvType = tr("CSV 表格 (*.csv)");
  QString chosen = exportType;
  const QString path = Prompts().saveFileName(this, {}, QStringLiteral("ipcam.txt"),
                                              exportType + QStringLiteral(";;") + csvType, &chosen);
  if (path.isEmpty())
    return;
  const bool csv = chosen == csvType || path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
  QString error;
  if (!WriteExportFile(path, csv ? CsvText(m_session->list()) : ExportText(m_session->list()), &error))
    ShowMsgBox(this, error, MsgWarningCaption, MsgBox::Ok | MsgBox::IconWarning);
}

void TfrmDevFinder::spbSetAddressesClick()
{
  std::vector<TDevInfo> cameras = chosenRecords();
  if (cameras.empty() || m_setFlow->isRunning())
    return;
  BatchSetDialog dialog(
      *m_session, std::move(cameras), m_config,
      {ui->edCurSubmask->text(), ui->edCurGate->text(), ui->edCurDNS->text(), ui->edCurDNS2->text()}, this);
  RunModal(dialog);
  updateCount();
  // What the window read of the cameras set is stale: the selected one is read afresh.
  if (const BatchRun *run = dialog.run())
    m_reader->batchEnded(run->entries(), run->results(), selectedRecord());
  refreshSelected();
}

void TfrmDevFinder::btnopeninClick()
{
  if (!m_pane->innerUrl().isEmpty())
    Prompts().openUrl(QUrl(m_pane->innerUrl()));
}

void TfrmDevFinder::btnopenoutClick()
{
  if (!m_pane->outerUrl().isEmpty())
    Prompts().openUrl(QUrl(m_pane->outerUrl()));
}

void TfrmDevFinder::GetZorviIDBtnClick()
{
  const TDevInfo *selected = selectedRecord();
  if (!selected || m_cloudId->busy())
    return;
  if (!CloudIdFetcher::supported(selected->nDevType))
    m_pane->showVersion(*selected);
  else
    m_cloudId->start(*selected);
}

void TfrmDevFinder::btnsetwifiClick()
{
  if (const TDevInfo *selected = selectedRecord())
    m_wifi->start(*selected);
}

void TfrmDevFinder::showLateDetails(const TDevInfo *dev)
{
  // Details that arrive late for a row no longer selected belong to another camera.
  if (dev != selectedRecord())
    return;
  m_pane->showLateDetails(*dev);
}
