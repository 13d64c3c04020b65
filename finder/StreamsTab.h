#pragma once

#include "camweb/OnvifMedia.h"
#include "camweb/WebCallOwner.h"
#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "finder/AccountPrompt.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

// The details pane's "Streams" tab for a standard camera: each media profile (name, encoding,
// resolution, frame rate, RTSP address) with "Copy" (the address without the account) and
// "Copy with account", and the first profile's snapshot, scaled, with the time it was taken
// and "Refresh". It reads only with the account the finder already has for the camera (it
// never prompts): without one it says so. Reads start when the tab is shown; what was read is
// kept per camera for the session, the snapshot fetched afresh on "Refresh".
class StreamsTab : public QWidget
{
  Q_OBJECT

public:
  explicit StreamsTab(QWidget *parent = nullptr);
  ~StreamsTab() override;

  void setConfig(const AppConfig &config) { m_config = &config; }
  // Whether the tab belongs to this camera (a standard camera's).
  static bool shows(const TDevInfo *rec);
  // The camera in the pane and the account that read it (nothing: none known yet).
  void showCamera(const TDevInfo *rec, const std::optional<Account> &account);

protected:
  void showEvent(QShowEvent *event) override;

private:
  struct Known
  {
    Account account;
    std::optional<OnvifMedia> media;
    QString mediaProblem;
    bool snapshotDone = false;
    bool snapshotOffered = true;
    QImage snapshot;
    QDateTime taken;
    QString snapshotProblem;
  };

  void startReads();
  void readStreams();
  void readSnapshot();
  void showKnown();
  void copy(int index, bool withAccount);
  Known *current();

  const AppConfig *m_config = nullptr;
  std::optional<TDevInfo> m_camera;
  std::optional<Account> m_account;
  QByteArray m_key;
  QHash<QByteArray, Known> m_known;
  WebCallOwner m_call;
  int m_generation = 0; // a result for an older camera or read is dropped
  bool m_reading = false;

  QLabel *m_note;
  QTreeWidget *m_list;
  QLabel *m_picture;
  QLabel *m_taken;
  QPushButton *m_refresh;
};
