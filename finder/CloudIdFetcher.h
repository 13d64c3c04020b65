#pragma once

#include "camweb/WebCallOwner.h"
#include "core/AppConfig.h"
#include "core/DevInfo.h"
#include "gui/BusyState.h"

#include <QObject>
#include <QString>

class DeviceList;
class QWidget;

// The finder's cloud-ID button: the account prompt, then the family's cloud-ID exchange on
// the event loop with the busy cursor. The answer is kept in the asked camera's row.
class CloudIdFetcher : public QObject
{
  Q_OBJECT

public:
  // The window's texts, in the language it was created in.
  struct Texts
  {
    QString failed; // %1: why
    QString warningCaption;
  };

  // `window` owns the prompt and the messages; answers go into `list`'s rows.
  CloudIdFetcher(QWidget &window, const AppConfig &config, DeviceList &list, Texts texts);
  ~CloudIdFetcher() override;

  // Whether the family's web server tells a cloud ID.
  static bool supported(int nDevType);
  // While the camera is asked: a second start is ignored meanwhile.
  bool busy() const { return static_cast<bool>(m_call); }
  // Asks the camera for its cloud ID (a copy: the row may age out while it answers).
  void start(const TDevInfo &rec);
  // Stops waiting for the answer: the request only reads, so nothing is left half done.
  void cancel();

Q_SIGNALS:
  void busyChanged();
  // The camera's row, still listed at `row`, holds the cloud ID it answered.
  void answered(int row);

private:
  QWidget &m_window;
  const AppConfig &m_config;
  DeviceList &m_list;
  Texts m_texts;
  WebCallOwner m_call; // while a cloud ID is being fetched
  BusyState m_wait;    // ends with the answer or with the window
};
