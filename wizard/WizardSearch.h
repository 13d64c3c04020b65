#pragma once

#include "core/AppConfig.h"
#include "core/DevInfo.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class DeviceListModel;
class SetFlow;
class QTreeView;
class SearchSession;

// The wizard's searching: from the wizard mode button back to the start page it owns one
// search session, the set flow that sends through the session's sockets, the device list
// shown in the page-2 list, and the one-second timer. Pages only switch it on and off.
class WizardSearch : public QObject
{
  Q_OBJECT

public:
  // view: the list the rows are shown in, while there is a search.
  WizardSearch(const AppConfig &config, QTreeView *view, QObject *parent = nullptr);
  ~WizardSearch() override;

  // Absent on the start page and in advanced mode.
  SearchSession *session() const { return m_session.get(); }
  DeviceListModel *model() const { return m_model; }
  // The set of a camera through the session's sockets, made by the window's maker with each
  // search (none without a maker).
  SetFlow *setFlow() const { return m_setFlow.get(); }
  using SetFlowMaker = std::function<std::unique_ptr<SetFlow>(SearchSession &session)>;
  void setSetFlowMaker(SetFlowMaker maker) { m_makeSetFlow = std::move(maker); }
  // The record of the row the user has selected, if any (owned by the list).
  const TDevInfo *selectedRecord() const;
  // Drives the tick; the window connects its handler to it.
  QTimer &timer() { return *m_timer; }

  // Fresh search objects with an empty list; once per wizard mode (a second call keeps them).
  void CreateSearchers();
  // Ends the search: the list's rows go, and so does a set still waiting for its answer.
  void FreeSearchers();
  // Timer first, then every family's socket, so no tick runs on a closed socket.
  void SetSearchActive(bool value);
  void ClearDeviceList();
  void FindAll();
  // Every family's query once, then the rows of cameras that stopped answering age.
  void tick();

Q_SIGNALS:
  // Sockets another program holds, with the reasons; once per search, so the user learns why
  // some cameras are missing without being told on every visit to the list.
  void searchTrouble(const QStringList &reasons);
  void selectionChanged();

private:
  void bindModel();

  AppConfig m_config;
  QTreeView *m_view;
  std::unique_ptr<SearchSession> m_session;
  std::unique_ptr<SetFlow> m_setFlow; // lives and dies with the session
  SetFlowMaker m_makeSetFlow;
  DeviceListModel *m_model = nullptr;
  QTimer *m_timer; // "tmr1", runs only while the list page searches
  bool m_troubleTold = false;
};
