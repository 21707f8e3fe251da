#pragma once
// Children and premium periods. Every child of Kinderen carries age flags as
// of 01-01-2011, and the client's Totarbeid record holds their sums, which the
// tax credits read; the sums are shown on the children page. The premium
// periods of Hoofd_Diversen take their ANW and AWBZ dates from the AOW period,
// with a warning about end dates on the return of a deceased person.
#include <QString>

#include "platform/core/datetime.h"

namespace zelvo {

class TDataModule1;
namespace db {
class DataSet;
class Field;
}  // namespace db

// The eight flags of a child, each 0 or 1.
struct KindVlaggen {
  int onder6 = 0, onder12 = 0, onder16 = 0, onder17 = 0, onder18 = 0, onder27 = 0;
  int onder17Box3 = 0, onder17Box3CoOudersch = 0;
};
// The flags of a child born on `geboren` (empty: long ago); the six age flags
// only for a child with child benefit and of the household (AKW and MHH "J").
KindVlaggen BerekenKindVlaggen(DateTime geboren, bool akwEnMhh, bool geenBox3, bool coOuderschap);

// Recomputes the eight sums of the client's Totarbeid record in the database
// (one statement per field) and shows the counts. A failing statement shows
// "Fout: Berekenen kinderen" and aborts silently; sums written stay.
void UpdateChildTotals(TDataModule1& dm);
// While one lives, a child's post leaves the client's child totals for later:
// a run that posts every child of a client again totals them once after its
// last child (UpdateChildTotals), not once per child. Each child's own flags
// are computed on its post as always.
class KindTotalenNaAfloop {
public:
  KindTotalenNaAfloop();
  ~KindTotalenNaAfloop();
  KindTotalenNaAfloop(const KindTotalenNaAfloop&) = delete;
  KindTotalenNaAfloop& operator=(const KindTotalenNaAfloop&) = delete;
};
// The six age counts of Totarbeid into the children page's labels.
void ShowChildAgeCounts(TDataModule1& dm);

// Events of the children table.
void Tbl_KinderenNewRecord(TDataModule1& dm);
void Tbl_KinderenBeforePost(TDataModule1& dm, db::DataSet& kinderen);
void Tbl_KinderenAfterPost(TDataModule1& dm, db::DataSet& kinderen);
void Tbl_KinderenAfterDelete(TDataModule1& dm);

// Validations of the premium periods; person 1 the taxpayer (_BELPL fields),
// 2 the partner (_PAR). None refuses a value; they run during an import too.
void Tbl_Hoofd_DiversenVAN_AOWValidate(TDataModule1& dm, int person, db::Field& field);
void Tbl_Hoofd_DiversenTM_AOWValidate(TDataModule1& dm, int person, db::Field& field);
void Tbl_Hoofd_DiversenTM_AWBZValidate(TDataModule1& dm, int person, db::Field& field);

}  // namespace zelvo
