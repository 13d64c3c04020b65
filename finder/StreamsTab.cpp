#include "finder/StreamsTab.h"

#include "camweb/FamilyWeb.h"
#include "core/OnvifData.h"
#include "discovery/list/CameraKey.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The snapshot's room in the tab; the picture keeps its proportions within it.
constexpr QSize kPictureBox(320, 180);
// A picture larger than this is not taken: cameras' snapshots are a few hundred kilobytes.
constexpr qsizetype kMaxSnapshot = 16 * 1024 * 1024;

QLabel *plainLabel(QWidget *parent)
{
  auto *label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText); // the camera's words are never markup
  label->setWordWrap(true);
  return label;
}

} // namespace

StreamsTab::StreamsTab(QWidget *parent)
    : QWidget(parent), m_note(plainLabel(this)), m_list(new QTreeWidget(this)), m_picture(new QLabel(this)),
      m_taken(plainLabel(this)), m_refresh(new QPushButton(tr("刷新"), this))
{
  setObjectName(QStringLiteral("tabStreams"));
  m_note->setObjectName(QStringLiteral("lblStreamsNote"));
  m_list->setObjectName(QStringLiteral("lvStreams"));
  m_list->setAccessibleName(tr("码流"));
  m_list->setRootIsDecorated(false);
  m_list->setHeaderLabels({tr("名称"), tr("编码"), tr("分辨率"), tr("帧率"), tr("RTSP 地址"), QString()});
  m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_picture->setObjectName(QStringLiteral("lblSnapshot"));
  m_picture->setAccessibleName(tr("快照"));
  m_picture->setTextFormat(Qt::PlainText);
  m_picture->setAlignment(Qt::AlignCenter);
  m_picture->setMinimumSize(kPictureBox / 2);
  m_picture->setMaximumSize(kPictureBox);
  m_taken->setObjectName(QStringLiteral("lblSnapshotTaken"));
  m_refresh->setObjectName(QStringLiteral("btnRefreshSnapshot"));
  connect(m_refresh, &QPushButton::clicked, this, [this] {
    if (Known *k = current(); k && !m_reading) {
      k->snapshotDone = false;
      readSnapshot();
    }
  });

  auto *side = new QVBoxLayout;
  side->addWidget(m_taken);
  side->addWidget(m_refresh);
  side->addStretch();
  auto *shot = new QHBoxLayout;
  shot->addWidget(m_picture, 1);
  shot->addLayout(side);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(m_note);
  layout->addWidget(m_list, 1);
  layout->addLayout(shot);
  showKnown();
}

StreamsTab::~StreamsTab() = default;

bool StreamsTab::shows(const TDevInfo *rec)
{
  return rec && OnvifData::Of(rec->familyData) != nullptr;
}

StreamsTab::Known *StreamsTab::current()
{
  if (!m_camera || !m_account)
    return nullptr;
  auto it = m_known.find(m_key);
  return it == m_known.end() ? nullptr : &*it;
}

void StreamsTab::showCamera(const TDevInfo *rec, const std::optional<Account> &account)
{
  const QByteArray key = shows(rec) ? CameraKeyText(*rec).toUtf8() : QByteArray();
  const bool same =
      m_camera && key == m_key && account.has_value() == m_account.has_value() &&
      (!account || (account->user == m_account->user && account->password == m_account->password));
  if (shows(rec))
    m_camera = *rec; // a copy: the row may age out while a read runs
  else
    m_camera.reset();
  if (same) {
    showKnown();
    return;
  }
  ++m_generation;
  m_call.cancel();
  m_reading = false;
  m_key = key;
  m_account = m_camera ? account : std::nullopt;
  // What was read with another account is not this one's to show.
  if (m_account)
    if (auto it = m_known.find(m_key); it != m_known.end() && (it->account.user != m_account->user ||
                                                               it->account.password != m_account->password))
      m_known.erase(it);
  showKnown();
  if (isVisible())
    startReads();
}

void StreamsTab::showEvent(QShowEvent *event)
{
  QWidget::showEvent(event);
  startReads();
}

void StreamsTab::startReads()
{
  if (!m_camera || !m_account || !m_config || m_reading)
    return;
  Known &k = m_known[m_key];
  k.account = *m_account;
  if (!k.media && k.mediaProblem.isEmpty())
    readStreams();
  else if (!k.snapshotDone)
    readSnapshot();
}

void StreamsTab::readStreams()
{
  m_reading = true;
  const int generation = m_generation;
  const WebTarget target = AccountTarget(*m_camera, m_account->user, m_account->password);
  WebCall &call = m_call.start(target, WebLimits::FromConfig(*m_config), this);
  showKnown();
  ReadOnvifMedia(
      call, QString::fromUtf8(target.servicePath), [this, generation](const WebResult<OnvifMedia> &r) {
        m_call.drop();
        if (generation != m_generation)
          return;
        m_reading = false;
        Known &k = m_known[m_key];
        if (r.ok())
          k.media = r.value;
        else
          k.mediaProblem = tr("无法读取码流: %1").arg(r.detail.isEmpty() ? OutcomeText(r.outcome) : r.detail);
        showKnown();
        // A refused account reads nothing more.
        if (r.ok() || r.outcome != WebOutcome::LoginRefused)
          readSnapshot();
      });
}

void StreamsTab::readSnapshot()
{
  if (!m_camera || !m_account || !m_config)
    return;
  m_reading = true;
  const int generation = m_generation;
  const WebTarget target = AccountTarget(*m_camera, m_account->user, m_account->password);
  const WebLimits limits = WebLimits::FromConfig(*m_config);
  WebCall &call = m_call.start(target, limits, this);
  showKnown();
  const auto failed = [this](WebOutcome outcome, const QString &detail) {
    Known &k = m_known[m_key];
    k.snapshotDone = true;
    k.snapshotProblem = tr("无法读取快照: %1").arg(detail.isEmpty() ? OutcomeText(outcome) : detail);
    m_reading = false;
    showKnown();
  };
  ReadOnvifSnapshotUri(call, QString::fromUtf8(target.servicePath),
                       [this, generation, target, limits, failed](const WebResult<OnvifSnapshotAddress> &r) {
                         m_call.drop();
                         if (generation != m_generation)
                           return;
                         if (!r.ok())
                           return failed(r.outcome, r.detail);
                         if (!r.value.offered) {
                           Known &k = m_known[m_key];
                           k.snapshotDone = true;
                           k.snapshotOffered = false;
                           k.snapshot = QImage();
                           k.snapshotProblem.clear();
                           m_reading = false;
                           return showKnown();
                         }
                         WebLimits big = limits;
                         big.replyCap = kMaxSnapshot;
                         QPointer<StreamsTab> self(this);
                         FetchOnvifSnapshot(r.value.url, target.user, target.password, big, this,
                                            [self, generation, failed](const WebResult<QByteArray> &picture) {
                                              if (!self || generation != self->m_generation)
                                                return;
                                              if (!picture.ok())
                                                return failed(picture.outcome, picture.detail);
                                              QImage image;
                                              if (!image.loadFromData(picture.value))
                                                return failed(WebOutcome::WrongAnswer,
                                                              tr("无法显示这张图片"));
                                              Known &k = self->m_known[self->m_key];
                                              k.snapshotDone = true;
                                              k.snapshotOffered = true;
                                              k.snapshot = image;
                                              k.taken = QDateTime::currentDateTime();
                                              k.snapshotProblem.clear();
                                              self->m_reading = false;
                                              self->showKnown();
                                            });
                       });
}

void StreamsTab::showKnown()
{
  m_list->clear();
  const Known *k = m_camera && m_account ? m_known.contains(m_key) ? &m_known[m_key] : nullptr : nullptr;
  QString note;
  if (m_camera && !m_account)
    note = tr("读取码流需要这台摄像机的账号");
  else if (m_camera && k && !k->mediaProblem.isEmpty())
    note = k->mediaProblem;
  else if (m_camera && (!k || !k->media))
    note = tr("正在读取…");
  m_note->setText(note);
  if (k && k->media) {
    const QList<OnvifStream> &streams = k->media->streams;
    for (qsizetype i = 0; i < streams.size(); ++i) {
      const OnvifStream &s = streams[i];
      auto *item = new QTreeWidgetItem(
          m_list, {s.profile.name, s.profile.encoding, s.profile.resolution(), s.profile.frameRate,
                   s.error.isEmpty() ? s.rtsp.toString() : tr("未使用: %1").arg(s.error)});
      auto *buttons = new QWidget(m_list);
      auto *row = new QHBoxLayout(buttons);
      row->setContentsMargins(0, 0, 0, 0);
      for (const bool withAccount : {false, true}) {
        auto *b = new QPushButton(withAccount ? tr("连同账号复制") : tr("复制"), buttons);
        b->setObjectName(withAccount ? QStringLiteral("btnCopyStreamWithAccount%1").arg(i)
                                     : QStringLiteral("btnCopyStream%1").arg(i));
        b->setEnabled(!s.rtsp.isEmpty());
        connect(b, &QPushButton::clicked, this, [this, i, withAccount] { copy(int(i), withAccount); });
        row->addWidget(b);
      }
      m_list->setItemWidget(item, 5, buttons);
    }
  }
  m_picture->setPixmap(QPixmap());
  m_picture->setText(QString());
  m_taken->setText(QString());
  if (k && k->snapshotDone) {
    if (!k->snapshotOffered)
      m_picture->setText(tr("无快照"));
    else if (!k->snapshotProblem.isEmpty())
      m_picture->setText(k->snapshotProblem);
    else if (!k->snapshot.isNull()) {
      m_picture->setPixmap(
          QPixmap::fromImage(k->snapshot.scaled(kPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
      m_taken->setText(tr("拍摄于 %1").arg(k->taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    }
  }
  m_refresh->setEnabled(k && k->media && k->snapshotOffered && !m_reading);
}

void StreamsTab::copy(int index, bool withAccount)
{
  const Known *k = current();
  if (!k || !k->media || index < 0 || index >= k->media->streams.size())
    return;
  const QUrl &rtsp = k->media->streams[index].rtsp;
  if (rtsp.isEmpty())
    return;
  QGuiApplication::clipboard()->setText(
      withAccount ? RtspWithAccount(rtsp, k->account.user, k->account.password) : rtsp.toString());
}
