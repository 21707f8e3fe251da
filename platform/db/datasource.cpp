/*
 * Relays a dataset's notifications to the registered links first and then to the screen's own
 * handler, where there is one. The dataset holds a list of its sources and each source points back
 * to it, so attaching, detaching and destruction must keep both sides in step. Links are not owned
 * here.
 */
#include "platform/db/datasource.h"

#include "platform/db/dataset.h"

namespace zelvo::db {

DataSource::DataSource(const QString& name, DataSet* dataSet) : m_name(name) { setDataSet(dataSet); }

DataSource::~DataSource() {
  if (m_dataSet) m_dataSet->m_sources.removeAll(this);
  // Links are called from a copy, so one that calls removeLink during its callback does not
  // disturb the loop. The other notifications do the same.
  const QList<DataLink*> links = m_links;
  m_links.clear();
  for (DataLink* l : links) l->dataSourceGone(*this);
}

void DataSource::setDataSet(DataSet* dataSet) {
  if (dataSet == m_dataSet) return;
  if (m_dataSet) m_dataSet->m_sources.removeAll(this);
  m_dataSet = dataSet;
  if (m_dataSet) m_dataSet->m_sources << this;
  notifyState();
  notifyRecord(nullptr);
}

DataSetState DataSource::state() const { return m_dataSet ? m_dataSet->state() : DataSetState::Inactive; }

bool DataSource::edit() {
  if (!m_dataSet || !m_dataSet->active()) return false;
  const DataSetState s = m_dataSet->state();
  // A dataset already in edit or insert takes input even with auto-edit off.
  if (s == DataSetState::Edit || s == DataSetState::Insert) return true;
  if (!m_autoEdit || !m_dataSet->canModify()) return false;
  m_dataSet->edit();
  return true;
}

void DataSource::addLink(DataLink* link) {
  if (!m_links.contains(link)) m_links << link;
}

void DataSource::removeLink(DataLink* link) { m_links.removeAll(link); }

void DataSource::notifyState() {
  if (m_dataSet) {
    const QList<DataLink*> links = m_links;
    for (DataLink* l : links) l->stateChanged(*m_dataSet);
  }
  if (onStateChange) onStateChange(*this);
}

void DataSource::notifyRecord(Field* field) {
  // Disabling silences record changes only; state changes and the requests to write pending input
  // still go through.
  if (!m_enabled) return;
  if (m_dataSet) {
    const QList<DataLink*> links = m_links;
    for (DataLink* l : links) l->recordChanged(*m_dataSet, field);
  }
  if (onDataChange) onDataChange(*this, field);
}

void DataSource::notifyUpdateData() {
  if (!m_dataSet) return;
  const QList<DataLink*> links = m_links;
  for (DataLink* l : links) l->updateData(*m_dataSet);
}

void DataSource::notifyCheckBrowseMode() {
  if (!m_dataSet) return;
  const QList<DataLink*> links = m_links;
  for (DataLink* l : links) l->checkBrowseMode(*m_dataSet);
}

}  // namespace zelvo::db
