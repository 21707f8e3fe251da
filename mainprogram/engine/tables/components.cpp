/*
 * Builds two fixed lists: the data module's components and the numbered steps that open its
 * tables. Small helper functions produce a component with the usual settings, and buildComponents
 * then changes what differs and derives the physical table names in a final pass. The steps refer
 * to components by name, and their kind has to agree with the component's client link. Both lists
 * are built at first use and never change afterwards. declaredFields joins a component to its
 * table definition to tell which persistent fields it has.
 */
#include "components.h"

#include "tabledefs.h"

namespace zelvo::tables {

namespace {

using K = ClientLink;

// A table component with one data source named after it ("Tbl_X" gets
// "DtSrc_X", "TableX" gets "DataSourceX") and no filter.
ComponentDef linked(const char* name, const char* file, const char* index,
                    K link = K::AtOpen) {
  // Whatever is not set here keeps the defaults of ComponentDef: a table, unfiltered, editable,
  // declaring all fields.
  ComponentDef c;
  c.name = QString::fromLatin1(name);
  c.tableFile = QString::fromLatin1(file);
  c.runtimeIndex = QString::fromLatin1(index);
  c.link = link;
  // The prefix is cut off and replaced: "Tbl_Vragen" loses 4 characters and gives "DtSrc_Vragen",
  // "TableB_Berekend" loses 5 and gives "DataSourceB_Berekend". A name with neither prefix gets no
  // data source, and calling dataSources.first() on it would then be invalid.
  const QString n = c.name;
  if (n.startsWith(QLatin1String("Tbl_")))
    c.dataSources = {{QLatin1String("DtSrc_") + n.mid(4)}};
  else if (n.startsWith(QLatin1String("Table")))
    c.dataSources = {{QLatin1String("DataSource") + n.mid(5)}};
  return c;
}

// Still gets its data source from linked; only the index name stays empty and the client link is
// None.
ComponentDef unlinked(const char* name, const char* file) { return linked(name, file, "", K::None); }

// Works on a copy and returns it, so it can wrap linked inside the list expression.
ComponentDef filtered(ComponentDef c, const char* filter, bool readOnly = false) {
  c.filtered = true;
  c.filter = QString::fromLatin1(filter);
  // This overwrites the flag even when the argument is left out, so a read-only component must say
  // so here or be marked after this call.
  c.readOnly = readOnly;
  return c;
}

// A query has no table file, so its table name stays empty and the final pass of buildComponents
// skips it.
ComponentDef query(const char* name) {
  ComponentDef c;
  c.name = QString::fromLatin1(name);
  c.kind = ComponentKind::Query;
  return c;
}

QList<ComponentDef> buildComponents() {
  QList<ComponentDef> list;

  // The client list. Filtering is on with an empty expression, which leaves
  // every record in; the partner's screens bind through a second data source.
  ComponentDef client = unlinked("Tbl_BelPlichtige", "Belplichtige.db");
  // The client table picks its index by field, where the linked tables use an index name.
  client.indexFieldNames = QStringLiteral("ID");
  client.filtered = true;
  // Replaces the single source made by linked. The first name must stay equal to kMasterSource,
  // because the linked tables follow the client through it.
  client.dataSources = {{QStringLiteral("DtSrc_BelPlichtige")}, {QStringLiteral("DtSrc_Partner")}};
  list << client;

  ComponentDef kinderen = linked("Tbl_Kinderen", "Kinderen", "Index_Kinderen");
  kinderen.declares = DeclaredFields::AllExcept;
  // NR exists in the table but gets no persistent field, so declaredFields leaves it out.
  kinderen.notDeclared = {QStringLiteral("NR")};

  ComponentDef box3 = linked("Tbl_TotBox3", "B3Totaal.DB", "Index_Totalen");
  // The source exists by name but is not connected to its table. The call to first() is valid
  // because the "Tbl_" prefix has just produced one source.
  box3.dataSources.first().hasDataSet = false;

  // Taxpayer and partner read the same table through two components that differ in filter:
  // AANGEVER 1 for the taxpayer, 2 for the partner. Here the taxpayer's one is read-only and the
  // partner's is not.
  ComponentDef cBiljetBpl = filtered(linked("Tbl_C_Biljet_Bpl", "Vr_CBiljet", "Index_Vr_CBiljet"),
                                     "AANGEVER = 1", true);
  cBiljetBpl.declares = DeclaredFields::AllExcept;
  cBiljetBpl.notDeclared = {QStringLiteral("VerzoekVerhogingHK")};

  ComponentDef winstFiscus = linked("Tbl_Winst_Fiscus", "Winst_Fiscus.DB", "Index_WinstFiscus");
  winstFiscus.readOnly = true;
  // With None, declaredFields returns an empty list without looking at the table.
  winstFiscus.declares = DeclaredFields::None;

  // The position in this list counts, since aliases are set from front to back and tables closed
  // from back to front. The two Bezittingen components carry AtDesign, so their opening steps are
  // plain Open and set no index or master link.
  list << linked("Tbl_Hoofd_Diversen", "Hoofd_Diversen", "Index_ID_Diversen") << kinderen
       << linked("Tbl_Vragen", "Vragen", "Index_ID_Vragen")
       << linked("Tbl_B_TotArbeid", "Totarbeid", "Index_Totalen")
       << linked("Tbl_P_TotArbeid", "P_Totarbeid.DB", "Index_Totalen")
       << linked("Tbl_TotPga", "Tot_Pga", "Index_Totalen")
       << linked("Tbl_TotWoning", "TotWoning", "Index_Totalen") << box3
       << linked("Tbl_Pga_BuitGavenAlg", "Pga_BUitgavenAlg.DB", "Index_Pga_BuitgavenAlg")
       << cBiljetBpl
       << filtered(linked("Tbl_C_Biljet_Par", "Vr_CBiljet", "Index_Vr_CBiljet"), "AANGEVER = 2")
       << linked("Tbl_UitStel", "Uitstel", "Index_ID")
       << filtered(linked("Tbl_Waz_Bpl", "Waz.DB", "Index_Waz"), "Aangever = 1", true)
       << filtered(linked("Tbl_Waz_Par", "Waz.DB", "Index_Waz"), "Aangever = 2")
       << filtered(linked("Tbl_WinstVragen_Bpl", "Winst_Vragen", "Index_WinstVragen"),
                   "Aangever = 1", true)
       << filtered(linked("Tbl_WinstVragen_Par", "Winst_Vragen", "Index_WinstVragen"),
                   "Aangever = 2")
       << winstFiscus
       << linked("Tbl_TotRente", "TotRente.DB", "Index_Totalen")
       << linked("Tbl_P_TotRente", "P_TotRente", "Index_Totalen")
       << filtered(linked("Tbl_Situaties_Bpl", "Situaties.DB", "Index_Situaties"), "AANGEVER = 1")
       << filtered(linked("Tbl_Situaties_Par", "Situaties.DB", "Index_Situaties"), "AANGEVER = 2")
       << filtered(linked("TableAlgSituaties_Bpl", "Alg_Situaties.DB", "Index_Alg_Situaties"),
                   "AANGEVER = 1")
       << filtered(linked("TableAlgSituaties_Par", "Alg_Situaties.DB", "Index_Alg_Situaties"),
                   "AANGEVER = 2")
       << linked("TableB_Berekend", "B_Berekend.DB", "ID")
       << linked("TableP_Berekend", "P_Berekend.db", "ID")
       << linked("Tbl_B_EindTotalen", "B_Totalen.DB", "Index_Totalen")
       << linked("Tbl_P_EindTotalen", "P_Totalen", "Index_Totalen")
       << linked("TableTotWinst", "TotWinst.DB", "Index_Totalen")
       << linked("TableP_TotWinst", "P_TotWinst.DB", "Index_Totalen")
       << filtered(linked("TableB_Bezittingen", "Bezittingen.DB", "Indx_Bezittingen", K::AtDesign),
                   "Aangever=1")
       << filtered(linked("TableP_Bezittingen", "Bezittingen.DB", "Indx_Bezittingen", K::AtDesign),
                   "Aangever=2");

  // Lookups and the office's own tables, not tied to a client.
  ComponentDef biljet = unlinked("Tbl_Biljet", "Biljet.db");
  biljet.readOnly = true;
  biljet.declares = DeclaredFields::None;
  // Typing in a bound control must not try to put this read-only table into edit.
  biljet.dataSources.first().autoEdit = false;
  ComponentDef inspecties = unlinked("Tbl_Inspecties", "Inspecties");
  inspecties.readOnly = true;
  inspecties.dataSources.first().autoEdit = false;
  ComponentDef mailbox = filtered(unlinked("TableMailBoxIB", "Mailbox.DB"), "MailboxType='IB'");
  // The derived name would be "DataSourceMailBoxIB"; this one spells "Mailbox" with a small b.
  mailbox.dataSources = {{QStringLiteral("DataSourceMailboxIB")}};
  ComponentDef landcodes = unlinked("TableLandcodes", "Landcodes.db");
  landcodes.declares = DeclaredFields::None;

  list << biljet << inspecties << unlinked("Tbl_Consulent", "Consulent")
       << unlinked("TableConsulenten", "Consulenten.DB") << mailbox
       << unlinked("TableStatuscodes", "Statuscodes.db") << landcodes;

  // The live queries for update and search statements and for the
  // postponement list.
  list << query("QueryUpdate") << query("Qry_Uitstel");

  // Done in one pass at the end, so the definitions above need to give only tableFile. The loop
  // takes references because it changes the entries in place.
  for (ComponentDef& c : list) {
    if (c.kind != ComponentKind::Table) continue;
    c.table = c.tableFile;
    // The suffix occurs in both cases: "Belplichtige.db" becomes "Belplichtige", "B3Totaal.DB"
    // becomes "B3Totaal", and "Kinderen" stays as it is.
    if (c.table.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) c.table.chop(3);
  }
  return list;
}

// Each table component has one step here and the two queries have none. A component linked AtOpen
// needs a step that sets index and link, so a table added to buildComponents needs a fitting row
// here too.
QList<OpenStep> buildSteps() {
  using S = OpenStepKind;
  struct Row {
    const char* label;
    const char* component;
    S kind;
  };
  // The client comes first because the linked tables take their master from it. Apart from that
  // the order is not the component order: the lookups from Biljet to Statuscodes open before the
  // Berekend tables.
  static const Row rows[] = {
      {"BelPlichtige", "Tbl_BelPlichtige", S::Open},
      {"Hoofd_Diversen", "Tbl_Hoofd_Diversen", S::OpenIndexLink},
      {"Kinderen", "Tbl_Kinderen", S::OpenIndexLink},
      {"Vragen", "Tbl_Vragen", S::OpenIndexLink},
      {"B_TotArbeid", "Tbl_B_TotArbeid", S::FillTotalsThenOpenIndexLink},
      {"P_TotArbeid", "Tbl_P_TotArbeid", S::FillTotalsThenOpenIndexLink},
      {"Tbl_TotPga", "Tbl_TotPga", S::OpenIndexLink},
      {"TotWoning", "Tbl_TotWoning", S::OpenIndexLink},
      {"TotBox3", "Tbl_TotBox3", S::OpenIndexLink},
      {"Pga_BuitGavenAlg", "Tbl_Pga_BuitGavenAlg", S::OpenIndexLink},
      {"C_Biljet_Bpl", "Tbl_C_Biljet_Bpl", S::OpenIndexLink},
      {"C_Biljet_Par", "Tbl_C_Biljet_Par", S::OpenIndexLink},
      {"Uitstel", "Tbl_UitStel", S::OpenIndexLink},
      {"Waz_Bpl", "Tbl_Waz_Bpl", S::OpenIndexLink},
      {"Waz_Par", "Tbl_Waz_Par", S::OpenIndexLink},
      {"WinstVragen_Bpl", "Tbl_WinstVragen_Bpl", S::OpenIndexLink},
      {"WinstVragen_Par", "Tbl_WinstVragen_Par", S::OpenIndexLink},
      {"Winst_Fiscus", "Tbl_Winst_Fiscus", S::OpenIndexLink},
      {"TotRente", "Tbl_TotRente", S::OpenIndexLink},
      {"P_TotRente", "Tbl_P_TotRente", S::OpenIndexLink},
      {"Situaties_Bpl", "Tbl_Situaties_Bpl", S::OpenIndexLink},
      {"Situaties_Par", "Tbl_Situaties_Par", S::OpenIndexLink},
      {"AlgSituaties_Bpl", "TableAlgSituaties_Bpl", S::OpenIndexLink},
      {"AlgSituaties_Par", "TableAlgSituaties_Par", S::OpenIndexLink},
      {"Biljet", "Tbl_Biljet", S::OpenWhenClosed},
      {"Inspecties", "Tbl_Inspecties", S::OpenWhenClosed},
      {"Consulent", "Tbl_Consulent", S::OpenWhenClosed},
      {"Consulenten", "TableConsulenten", S::OpenWhenClosed},
      {"Mailbox IB", "TableMailBoxIB", S::OpenWhenClosed},
      {"Statuscodes", "TableStatuscodes", S::OpenWhenClosed},
      {"B_Berekend", "TableB_Berekend", S::OpenIndexLink},
      {"P_Berekend", "TableP_Berekend", S::OpenIndexLink},
      {"B_EindTotalen", "Tbl_B_EindTotalen", S::OpenIndexLink},
      {"P_EindTotalen", "Tbl_P_EindTotalen", S::OpenIndexLink},
      {"TotWinst", "TableTotWinst", S::OpenIndexLink},
      {"P_TotWinst", "TableP_TotWinst", S::OpenIndexLink},
      {"B_Bezittingen", "TableB_Bezittingen", S::Open},
      {"P_Bezittingen", "TableP_Bezittingen", S::Open},
      {"Landcodes", "TableLandcodes", S::Open},
  };
  QList<OpenStep> steps;
  // Raised before use, so BelPlichtige is step 1 and Landcodes step 39. A row put in between
  // renumbers all later steps.
  int number = 0;
  for (const Row& r : rows)
    steps.append({++number, QString::fromLatin1(r.label), QString::fromLatin1(r.component), r.kind});
  return steps;
}

}  // namespace

const QList<ComponentDef>& components() {
  // Built at the first call and kept until the program ends, so pointers from findComponent stay
  // valid and may be stored.
  static const QList<ComponentDef> all = buildComponents();
  return all;
}

const ComponentDef* findComponent(const QString& name) {
  for (const ComponentDef& c : components())
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

QStringList declaredFields(const ComponentDef& component) {
  QStringList names;
  // The kind is tested first because a query keeps the default All in declares, though it has no
  // table.
  if (component.kind != ComponentKind::Table || component.declares == DeclaredFields::None)
    return names;
  const db::TableDef* table = findTable(component.table);
  if (!table) return names;
  for (const db::FieldDef& f : table->fields) {
    // A field that its definition marks as undeclared is left out even when the component declares
    // All.
    if (!f.declared) continue;
    // The exceptions count only with AllExcept. For Tbl_Kinderen this drops NR and keeps the other
    // declared fields in table order.
    if (component.declares == DeclaredFields::AllExcept &&
        component.notDeclared.contains(f.name, Qt::CaseInsensitive))
      continue;
    names.append(f.name);
  }
  return names;
}

const QList<OpenStep>& openSteps() {
  static const QList<OpenStep> all = buildSteps();
  return all;
}

}  // namespace zelvo::tables
