#pragma once
// The data module's components as data: which table each one reads, with which
// run-time index, filter and master link, which data sources bind screens to
// it, which fields it declares, and the order in which the tables are opened.
// The component order is the data module's own: aliases are set from the first
// component to the last, and tables are closed from the last to the first.
#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo::tables {

enum class ComponentKind { Table, Query };

// How a table follows the current client.
enum class ClientLink {
  None,      // the client table itself, the lookups and the office's tables
  AtOpen,    // run-time index, master source and master fields set after opening
  AtDesign,  // index and master link carried by the component from its design
};

// Which fields of its table a component declares as persistent fields.
enum class DeclaredFields { All, AllExcept, None };

// The master link of every linked table.
inline constexpr const char* kMasterSource = "DtSrc_BelPlichtige";
inline constexpr const char* kMasterFields = "ID";

struct DataSourceDef {
  QString name;
  bool autoEdit = true;    // typing into a bound control puts the table into edit
  bool hasDataSet = true;  // false: the data source is not connected to its table
};

struct ComponentDef {
  QString name;              // "Tbl_BelPlichtige"
  ComponentKind kind = ComponentKind::Table;
  QString tableFile;         // table name as the component carries it: "Belplichtige.db"
  QString table;             // physical table: "Belplichtige"
  QString runtimeIndex;      // index name; empty when the component sets none
  QString indexFieldNames;   // index chosen by its field instead of by name
  ClientLink link = ClientLink::None;
  bool filtered = false;
  QString filter;            // filter expression, exactly as the component holds it
  bool readOnly = false;
  QList<DataSourceDef> dataSources;
  DeclaredFields declares = DeclaredFields::All;
  QStringList notDeclared;   // with AllExcept: the table's fields it leaves out
};

// All components in data-module order: the tables, then the two queries.
const QList<ComponentDef>& components();

// Component names compare without regard to case; nullptr when unknown.
const ComponentDef* findComponent(const QString& name);

// The persistent fields a table component declares, in table order; empty for
// a query, and for a table whose definition is unknown.
QStringList declaredFields(const ComponentDef& component);

enum class OpenStepKind {
  Open,                    // open the table
  OpenIndexLink,           // open, then set index, master source and master fields
  FillTotalsThenOpenIndexLink,  // make sure the client's totals record exists first
  OpenWhenClosed,          // open only when not yet open
};

struct OpenStep {
  int number;          // 1-based
  QString label;       // step label that failure messages show
  QString component;
  OpenStepKind kind;
};

// The steps of opening all tables, in order.
const QList<OpenStep>& openSteps();

}  // namespace zelvo::tables
