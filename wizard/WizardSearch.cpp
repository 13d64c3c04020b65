#include "wizard/WizardSearch.h"

#include "discovery/list/DeviceListModel.h"
#include "discovery/search/SearchSession.h"
#include "finder/SetFlow.h"

#include <QHeaderView>
#include <QTreeView>

WizardSearch::WizardSearch(const AppConfig &config, QTreeView *view, QObject *parent)
    : QObject(parent), m_config(config), m_view(view), m_timer(new QTimer(this))
{
  m_timer->setObjectName(QStringLiteral("tmr1"));
  m_timer->setInterval(1000);
}

WizardSearch::~WizardSearch()
{
  FreeSearchers();
}

const TDevInfo *WizardSearch::selectedRecord() const
{
  return m_model ? m_model->selectedRecord() : nullptr;
}

void WizardSearch::CreateSearchers()
{
  if (m_session)
    return;
  m_session = std::make_unique<SearchSession>(ListLayout::Wizard, m_config);
  m_session->open();
  m_session->startAfresh();
  if (m_makeSetFlow)
    m_setFlow = m_makeSetFlow(*m_session);
  bindModel();
  m_troubleTold = false;
}

void WizardSearch::bindModel()
{
  m_model = new DeviceListModel(m_session->list(), this);
  m_view->setModel(m_model);
  // Rows stay in the order they came until the user sorts.
  m_view->header()->setSortIndicator(-1, Qt::AscendingOrder);
  m_model->followSelection(m_view->selectionModel());
  connect(m_model, &DeviceListModel::selectedRowChanged, this, &WizardSearch::selectionChanged);
}

void WizardSearch::FreeSearchers()
{
  if (!m_session)
    return;
  ClearDeviceList();
  m_view->setModel(nullptr);
  delete m_model;
  m_model = nullptr;
  // A set that awaits its answer ends here, without a result.
  m_setFlow.reset();
  m_session.reset();
}

void WizardSearch::SetSearchActive(bool value)
{
  value ? m_timer->start() : m_timer->stop();
  if (!m_session)
    return;
  // A set still awaiting its answer keeps the socket it hears through, wherever the user has
  // gone meanwhile: the camera's answer is not lost to a page change.
  const QStringList trouble = m_session->setAllActive(value, [this, value](const UdpChannel &socket) {
    return !value && m_setFlow && m_setFlow->listensOn(socket);
  });
  if (!trouble.isEmpty() && !m_troubleTold) {
    m_troubleTold = true;
    Q_EMIT searchTrouble(trouble);
  }
}

void WizardSearch::ClearDeviceList()
{
  if (m_session)
    m_session->list().clear();
}

void WizardSearch::FindAll()
{
  if (m_session)
    m_session->searchCycle();
}

void WizardSearch::tick()
{
  if (m_session)
    m_session->tick();
}
