#include "finder/BatchSetDialog.h"

#include "camweb/FamilyWeb.h"
#include "core/ChangedFields.h"
#include "core/Families.h"
#include "core/RecordText.h"
#include "discovery/list/DeviceList.h"
#include "discovery/search/SearchSession.h"
#include "finder/AccountPrompt.h"
#include "finder/InputChecks.h"
#include "finder/SetFlow.h"
#include "finder/SetReport.h"
#include "finder/W4KeyPrompt.h"
#include "gui/SetWarning.h"
#include "gui/UserPrompts.h"
#include "hostnet/AdapterInventory.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

enum Column {
  FamilyColumn,
  CameraColumn,
  CurrentColumn,
  NewColumn,
  NewNameColumn,
  CheckColumn,
  ResultColumn,
  ColumnCount
};

QString tr(const char *text)
{
  return QCoreApplication::translate("BatchSetDialog", text);
}

// The batch's value of each setting a family may be unable to set, with the box that gives it.
struct ChangeField
{
  DevField field;
  std::optional<QString> BatchChange::*value;
  const char *label;
};
const std::array<ChangeField, 7> kChangeFields{{
    {DevField::szName, &BatchChange::name, "名称:"},
    {DevField::szIP, &BatchChange::ip, "新地址:"},
    {DevField::szSubMask, &BatchChange::mask, "子网掩码:"},
    {DevField::szGateway, &BatchChange::gateway, "网关:"},
    {DevField::szDnsServer, &BatchChange::dns1, "主DNS服务器:"},
    {DevField::szDnsServer2, &BatchChange::dns2, "备用DNS服务器:"},
    {DevField::Port, &BatchChange::httpPort, "HTTP 端口:"},
}};

QString cannotSet()
{
  return tr("这个系列不能设置");
}

// The settings of `fields` the family cannot set, each with its box's label.
QStringList uncarriedWords(FieldSet fields)
{
  QStringList out;
  for (const ChangeField &f : kChangeFields)
    if (fields.contains(f.field))
      out << tr(f.label) + u' ' + cannotSet();
  return out;
}

// A problem in two or three words, for its cell (the whole sentence is the cell's tool tip).
QString shortWords(SetProblemKind kind)
{
  switch (kind) {
  case SetProblemKind::AddressOfCamera:
    return tr("地址已被摄像机使用");
  case SetProblemKind::AddressOfAdapter:
    return tr("地址是这台电脑的");
  case SetProblemKind::NetworkAddress:
  case SetProblemKind::BroadcastAddress:
    return tr("网络或广播地址");
  case SetProblemKind::BadMask:
    return tr("掩码无效");
  case SetProblemKind::GatewayOutside:
    return tr("网关不在子网内");
  case SetProblemKind::NoAdapterInSubnet:
    return tr("电脑不在该子网");
  }
  return {};
}

// A camera as the status line names it: its name and address, or its address alone.
QString cameraLabel(const TDevInfo &camera)
{
  const QString name = RecordText(camera, camera.szName).trimmed();
  const QString address = RecordText(camera, camera.szIP);
  return name.isEmpty() ? address : QStringLiteral("%1 (%2)").arg(name, address);
}

// A row whose turn has not come yet or is under way (its camera read or set now).
bool underWay(BatchState state)
{
  return state == BatchState::Waiting || state == BatchState::Reading || state == BatchState::Sending;
}

// An item that can be selected but not edited. setItem() hands it to the table, which deletes it,
// also when a later showPlan() puts a new one in its place.
QTableWidgetItem *cell(const QString &text)
{
  auto *item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

} // namespace

FieldSet LeaveOutUncarried(BatchEntry &e, const std::vector<PcAddress> &adapters)
{
  if (!e.notSent.isEmpty())
    return {};
  const FieldSet uncarried = UncarriedChanges(e.camera, e.next);
  if (!uncarried.isEmpty()) {
    // Nothing of what the family cannot set is sent: the rest of the row goes as planned.
    for (const ChangeField &f : kChangeFields)
      if (uncarried.contains(f.field))
        (e.change.*f.value).reset();
    QString why;
    const std::optional<TDevInfo> next = ApplyChange(e.camera, e.change, &why);
    e.next = next.value_or(e.camera);
    e.notSent = why;
    e.problems = next ? CheckPlannedSet(e.camera, *next, nullptr, adapters) : std::vector<SetProblem>{};
    if (e.notSent.isEmpty() && ChangedFields(e.camera, e.next).isEmpty())
      e.notSent = uncarriedWords(uncarried).join(QStringLiteral("; "));
  }
  // Every set of such a family sends the name, and its cameras split their fields at a blank
  // or a comma: the camera would take the name's pieces for the later fields.
  const FamilyInfo *family = FindFamily(e.camera.nDevType);
  if (e.notSent.isEmpty() && family && family->commaTextFields && SplitsCommaFields(e.next.szName))
    e.notSent =
        tr("名称 \"%1\" 含有空格或逗号, 这个系列的摄像机会把它当作字段的分隔 (它的每次设置都发送名称)")
            .arg(RecordText(e.next, e.next.szName));
  return uncarried;
}

// The session and the settings are kept by reference and must outlive the dialog. buildForm()
// comes first because showPlan() writes to the table, the set button and the status line it
// creates.
BatchSetDialog::BatchSetDialog(SearchSession &session, std::vector<TDevInfo> cameras, const AppConfig &config,
                               const Defaults &defaults, QWidget *parent)
    : QDialog(parent), m_session(session), m_cameras(std::move(cameras)), m_config(config)
{
  setObjectName(QStringLiteral("BatchSetDialog"));
  setWindowTitle(tr("设置地址"));
  buildForm(defaults);
  showPlan();
}

BatchSetDialog::~BatchSetDialog() = default;

void BatchSetDialog::buildForm(const Defaults &defaults)
{
  auto *form = new QFormLayout;
  auto box = [&](const char *name, const QString &label, const QString &text, const QString &hint = {}) {
    auto *edit = new QLineEdit(text);
    edit->setObjectName(QLatin1StringView(name));
    edit->setPlaceholderText(hint);
    auto *caption = new QLabel(label);
    caption->setBuddy(edit);
    form->addRow(caption, edit);
    connect(edit, &QLineEdit::textEdited, this, &BatchSetDialog::planInvalidated);
    return std::pair{edit, caption};
  };
  m_start = box("edStart", tr("起始地址:"), {}, QStringLiteral("192.168.1.100")).first;
  m_mask = box("edMask", tr("子网掩码:"), defaults.mask).first;
  m_gateway = box("edGateway", tr("网关:"), defaults.gateway).first;
  m_dns1 = box("edDns1", tr("主DNS服务器:"), defaults.dns1).first;
  m_dns2 = box("edDns2", tr("备用DNS服务器:"), defaults.dns2).first;
  m_port = box("edPort", tr("HTTP 端口:"), {}, tr("不变")).first;
  std::tie(m_name, m_nameLabel) = box("edName", tr("名称:"), {}, tr("不变; {n} 为序号, 例如 门口 {n}"));

  m_table = new QTableWidget(0, ColumnCount);
  m_table->setObjectName(QStringLiteral("tblPlan"));
  m_table->setHorizontalHeaderLabels(
      {tr("系列"), tr("名称"), tr("当前地址"), tr("新地址"), tr("新名称"), tr("检查"), tr("结果")});
  m_table->verticalHeader()->setVisible(false);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->horizontalHeader()->setStretchLastSection(true);
  m_table->setColumnWidth(CheckColumn, 220);
  m_table->setTextElideMode(Qt::ElideRight);

  m_status = new QLabel;
  m_status->setObjectName(QStringLiteral("lblStatus"));
  m_status->setWordWrap(true);
  m_status->setTextFormat(Qt::PlainText);
  m_progress = new QProgressBar;
  m_progress->setObjectName(QStringLiteral("barProgress"));
  m_progress->setAccessibleName(tr("进度"));
  m_progress->setFormat(QStringLiteral("%v / %m"));
  m_progress->hide();

  auto *buttons = new QDialogButtonBox;
  m_previewButton = buttons->addButton(tr("预览"), QDialogButtonBox::ActionRole);
  m_previewButton->setObjectName(QStringLiteral("btnPreview"));
  m_setButton = buttons->addButton(tr("设置"), QDialogButtonBox::AcceptRole);
  m_setButton->setObjectName(QStringLiteral("btnSet"));
  m_closeButton = buttons->addButton(QDialogButtonBox::Cancel);
  m_closeButton->setObjectName(QStringLiteral("btnClose"));
  // Enter in a box shows the plan; it never sends.
  m_previewButton->setDefault(true);
  m_setButton->setAutoDefault(false);
  connect(m_previewButton, &QPushButton::clicked, this, &BatchSetDialog::preview);
  connect(m_setButton, &QPushButton::clicked, this, &BatchSetDialog::setAll);
  connect(m_closeButton, &QPushButton::clicked, this, &BatchSetDialog::reject);

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_table, 1);
  layout->addWidget(m_status);
  layout->addWidget(m_progress);
  layout->addWidget(buttons);
  resize(860, 560);
}

// False before the first set, when there is no run yet, and again after it has ended, though m_run
// then stays for its results.
bool BatchSetDialog::isRunning() const
{
  return m_run && m_run->isRunning();
}

void BatchSetDialog::preview()
{
  if (isRunning())
    return;
  const BatchSettings s{m_start->text(), m_mask->text(), m_gateway->text(), m_dns1->text(),
                        m_dns2->text(),  m_port->text(), m_name->text()};
  m_plan.clear();
  const QString problem = BatchSettingsProblem(s);
  if (!problem.isEmpty()) {
    showPlan();
    m_status->setText(tr("无法生成计划: %1").arg(problem));
    return;
  }
  // Names of a code-page family travel as code-page bytes: a character the code page lacks
  // would arrive as another.
  QList<int> families;
  for (const TDevInfo &c : m_cameras)
    families << c.nDevType;
  if (!m_name->text().isEmpty() && !TextsFitRecords(this, windowTitle(), {{m_name, m_nameLabel}}, families))
    return;
  std::vector<QString> used;
  const DeviceList &list = m_session.list();
  for (int i = 0; i < list.count(); ++i) {
    const TDevInfo &listed = *list.record(i);
    used.push_back(RecordText(listed, listed.szIP));
  }
  for (const TDevInfo &c : m_cameras)
    used.push_back(RecordText(c, c.szIP));
  const std::vector<PcAddress> adapters = PcAddressesNow();
  m_plan = PlanBatch(m_cameras, s, used, adapters);
  m_uncarried.clear();
  for (BatchEntry &e : m_plan)
    m_uncarried.push_back(LeaveOutUncarried(e, adapters));
  showPlan();
}

void BatchSetDialog::planInvalidated()
{
  if (m_plan.empty() || isRunning())
    return;
  // What is shown must be what is sent: a changed box takes the plan away.
  m_plan.clear();
  showPlan();
}

void BatchSetDialog::showPlan()
{
  const bool planned = !m_plan.empty();
  m_table->setRowCount(static_cast<int>(m_cameras.size()));
  int sendable = 0;
  for (int row = 0; row < static_cast<int>(m_cameras.size()); ++row) {
    const TDevInfo &c = m_cameras[static_cast<std::size_t>(row)];
    const FamilyInfo *family = FindFamily(c.nDevType);
    m_table->setItem(row, FamilyColumn, cell(family ? QString::fromLatin1(family->caption) : QString()));
    m_table->setItem(row, CameraColumn, cell(RecordText(c, c.szName)));
    m_table->setItem(row, CurrentColumn, cell(RecordText(c, c.szIP)));
    QString next, name, check, detail;
    FieldSet uncarried;
    if (planned) {
      const BatchEntry &e = m_plan[static_cast<std::size_t>(row)];
      uncarried = m_uncarried[static_cast<std::size_t>(row)];
      if (e.notSent.isEmpty()) {
        next = RecordText(e.next, e.next.szIP);
        ++sendable;
      }
      if (e.change.name)
        name = *e.change.name;
      QStringList problems, words;
      for (const SetProblem &p : e.problems) {
        problems << SetProblemText(p);
        if (!words.contains(shortWords(p.kind)))
          words << shortWords(p.kind);
      }
      // What has a column of its own is marked there; the rest is said here.
      words << uncarriedWords(uncarried.minus({DevField::szIP, DevField::szName}));
      check = e.notSent.isEmpty() ? words.join(QStringLiteral("; ")) : tr("不发送: %1").arg(e.notSent);
      detail = problems.join(u'\n');
    }
    m_table->setItem(row, NewColumn, cell(next));
    m_table->setItem(row, NewNameColumn, cell(name));
    for (const auto &[column, field] :
         {std::pair{NewColumn, DevField::szIP}, std::pair{NewNameColumn, DevField::szName}})
      if (uncarried.contains(field)) {
        QTableWidgetItem *item = m_table->item(row, column);
        item->setText(cannotSet());
        item->setToolTip(uncarriedWords(FieldSet{field}).join(QString()));
        item->setData(Qt::AccessibleDescriptionRole, item->toolTip());
      }
    m_table->setItem(row, CheckColumn, cell(check));
    m_table->item(row, CheckColumn)->setToolTip(detail);
    m_table->setItem(row, ResultColumn, cell({}));
  }
  for (int column = 0; column < CheckColumn; ++column)
    m_table->resizeColumnToContents(column);
  m_setButton->setEnabled(sendable > 0);
  m_status->setText(
      planned ? tr("请检查计划, 然后点 \"设置\": 共 %1 台摄像机, 其中 %2 台会被设置。")
                    .arg(m_cameras.size())
                    .arg(sendable)
              : tr("填写起始地址等参数, 然后点 \"预览\"。已跳过列表中摄像机、这台电脑和网关使用的地址。"));
}

std::optional<QHash<int, BatchAccount>> BatchSetDialog::askAccounts()
{
  // Once per family, in the order the families come: a site's cameras of one family usually
  // share one account. The prompt names the cameras it is for.
  QList<int> order;
  QHash<int, QList<TDevInfo>> cameras;
  for (const BatchEntry &e : m_plan) {
    const int type = e.camera.nDevType;
    if (!e.notSent.isEmpty() || !BatchRun::needsAccount(type))
      continue;
    if (!cameras.contains(type))
      order << type;
    cameras[type] << e.camera;
  }
  QHash<int, BatchAccount> accounts;
  for (const int type : std::as_const(order)) {
    // A family whose sets need a key shared with its cameras asks for it first, as a single
    // set does. Without it each of its cameras is refused for its want when its turn comes,
    // before anything is sent: no account is asked for them.
    if (m_session.setKeyMissing(type) && !(m_keys && AskW4Key(*this, m_session, *m_keys, true))) {
      accounts.insert(type, {});
      continue;
    }
    const std::optional<Account> a =
        SetFlow::askAccount(*this, cameras.value(type), AccountUse::FinderApply, m_config);
    if (!a)
      return std::nullopt;
    // The same check as a single set's, for the account as the batch sends it: nothing is sent.
    if (const QString why = SetFlow::splitAccountWhy(type, *a, SetCaller::Finder); !why.isEmpty()) {
      const QString text = tr("未发送: %1").arg(why);
      m_status->setText(text);
      ShowMsgBox(this, text, windowTitle(), MsgBox::Ok | MsgBox::IconWarning);
      return std::nullopt;
    }
    accounts.insert(type, {a->user, a->password});
  }
  return accounts;
}

bool BatchSetDialog::askRestart()
{
  if (!m_restart)
    m_restart = AskRestart(*this, windowTitle());
  return *m_restart;
}

void BatchSetDialog::setAll()
{
  if (isRunning() || m_plan.empty())
    return;
  std::vector<CameraProblems> problems;
  for (const BatchEntry &e : m_plan)
    if (e.notSent.isEmpty() && !e.problems.empty())
      problems.push_back({cameraLabel(e.camera), e.problems});
  if (!ConfirmBatchDespite(this, problems, windowTitle()))
    return;
  const std::optional<QHash<int, BatchAccount>> accounts = askAccounts();
  if (!accounts)
    return;

  const WebLimits limits = WebLimits::FromConfig(m_config);
  m_run = std::make_unique<BatchRun>(m_session, m_config.setAnswerTimeoutMs, WebSetters(limits),
                                     AccountReaders(limits));
  m_run->setRestartQuestion([this] { return askRestart(); });
  connect(m_run.get(), &BatchRun::rowChanged, this, &BatchSetDialog::showResult);
  connect(m_run.get(), &BatchRun::finished, this, &BatchSetDialog::finished);
  connect(m_run.get(), &BatchRun::sendingEnded, this, &BatchSetDialog::sendingEnded);
  for (QLineEdit *edit : {m_start, m_mask, m_gateway, m_dns1, m_dns2, m_port, m_name})
    edit->setEnabled(false);
  m_previewButton->setEnabled(false);
  m_setButton->setEnabled(false);
  m_closeButton->setText(tr("停止"));
  // What Stop does, where the user looks before clicking it.
  m_closeButton->setToolTip(tr("不再开始新的摄像机: 正在设置的摄像机会完成 (已发出的请求决不会中途放弃), "
                               "其余的摄像机不会开始。"));
  m_closeButton->setAccessibleDescription(m_closeButton->toolTip());
  m_run->setConcurrency(m_config.batchConcurrency);
  m_status->setText(m_config.batchConcurrency <= 1
                        ? tr("正在设置, 一次一台摄像机。点 \"停止\" 会在下一台之前停止。")
                        : tr("正在设置, 一次最多 %1 台摄像机。点 \"停止\" 后不再开始新的摄像机。")
                              .arg(std::min(m_config.batchConcurrency, BatchRunner::kMaxConcurrency)));
  m_progress->setRange(0, static_cast<int>(m_plan.size()));
  m_progress->setValue(0);
  m_progress->show();
  m_run->start(m_plan, *accounts);
}

QString BatchSetDialog::resultText(int row) const
{
  const BatchRowResult &r = m_run->results()[static_cast<std::size_t>(row)];
  switch (r.state) {
  case BatchState::Waiting:
    return {};
  case BatchState::Reading:
    return tr("读取参数…");
  case BatchState::Sending:
    return tr("发送中…");
  case BatchState::Sent:
    // No answer and no later search reply showed the new values (yet).
    return r.why.isEmpty() ? tr("已发送, 未确认") : tr("已发送, 未确认: %1").arg(r.why);
  case BatchState::Confirmed:
    return tr("已确认");
  case BatchState::Unchanged:
    return tr("无需修改");
  case BatchState::Refused:
    return tr("被拒绝: 用户名或密码错误");
  case BatchState::NoAnswer:
    // W4 cameras are silent to a wrong account: the reason says so.
    return r.why.isEmpty() ? tr("无应答") : tr("无应答: %1").arg(r.why);
  case BatchState::NotSent:
    // "cancelled": its read was dropped when the batch stopped, before anything was sent.
    return tr("未发送: %1").arg(r.why == u"cancelled" ? tr("已停止") : r.why);
  case BatchState::NotStarted:
    return tr("未开始");
  case BatchState::Failed:
    return tr("失败: %1").arg(r.why);
  }
  return {};
}

void BatchSetDialog::showResult(int row)
{
  QTableWidgetItem *item = m_table->item(row, ResultColumn);
  item->setText(resultText(row));
  item->setToolTip(item->text());
  showProgress(row);
  // Down to the row, never sideways: the camera's name stays in sight.
  m_table->scrollToItem(m_table->item(row, FamilyColumn));
}

void BatchSetDialog::showProgress(int row)
{
  const std::vector<BatchRowResult> &results = m_run->results();
  m_progress->setValue(static_cast<int>(std::count_if(
      results.begin(), results.end(), [](const BatchRowResult &r) { return !underWay(r.state); })));
  const BatchRowResult &r = results[static_cast<std::size_t>(row)];
  if (!m_run->isSending() || (r.state != BatchState::Reading && r.state != BatchState::Sending))
    return;
  // Several rows run at once: how many are done and under way, and the camera started last.
  m_status->setText(tr("已完成 %1 台, 共 %2 台, %3 台进行中: 正在设置 %4。点 \"停止\" 后不再开始新的摄像机。")
                        .arg(m_run->doneCount())
                        .arg(results.size())
                        .arg(m_run->underWayCount())
                        .arg(cameraLabel(m_plan[static_cast<std::size_t>(row)].camera)));
}

void BatchSetDialog::sendingEnded()
{
  int awaited = 0;
  for (const BatchRowResult &r : m_run->results())
    awaited += r.state == BatchState::Sent && r.why.isEmpty() && !r.set.restartPending;
  if (!m_run->isRunning() || awaited == 0)
    return;
  // Only the search can confirm these now: a wait the user may end.
  m_status->setText(
      tr("每台摄像机都已轮到。正在等待搜索回复确认 %1 台摄像机… 点 \"停止\" 结束等待。").arg(awaited));
  m_closeButton->setEnabled(true);
  m_closeButton->setToolTip(tr("停止等待确认: 尚未确认的摄像机显示 \"已发送, 未确认\"。"));
  m_closeButton->setAccessibleDescription(m_closeButton->toolTip());
}

void BatchSetDialog::finished()
{
  int ok = 0, sent = 0, notStarted = 0;
  for (const BatchRowResult &r : m_run->results()) {
    ok += r.state == BatchState::Confirmed || r.state == BatchState::Unchanged;
    sent += r.state == BatchState::Sent;
    notStarted += r.state == BatchState::NotStarted;
  }
  m_closeButton->setText(tr("关闭"));
  m_closeButton->setEnabled(true);
  m_closeButton->setToolTip(QString());
  m_closeButton->setAccessibleDescription(QString());
  m_progress->setValue(m_progress->maximum());
  if (notStarted > 0)
    m_status->setText(tr("已停止: %1 台中 %2 台已设置, %3 台已发送但未确认, %4 台未开始。")
                          .arg(m_cameras.size())
                          .arg(ok)
                          .arg(sent)
                          .arg(notStarted));
  else if (sent == 0)
    m_status->setText(tr("完成: %1 台中 %2 台已设置。").arg(m_cameras.size()).arg(ok));
  else
    m_status->setText(
        tr("完成: %1 台中 %2 台已设置, %3 台已发送但未确认。").arg(m_cameras.size()).arg(ok).arg(sent));
}

void BatchSetDialog::reject()
{
  if (isRunning() && !m_run->isSending()) {
    // Every camera had its turn: the wait for confirmations ends, and so does the batch.
    m_run->cancel();
    return;
  }
  if (isRunning()) {
    // Starts no further camera; those under way end, and their results are shown.
    m_run->cancel();
    m_closeButton->setEnabled(false);
    if (m_run->isSending())
      m_status->setText(tr("正在停止: 进行中的 %1 台摄像机完成后不再发送。").arg(m_run->underWayCount()));
    return;
  }
  QDialog::reject();
}
