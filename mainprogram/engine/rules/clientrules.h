#pragma once
// The rules of the client record (taxpayer and partner in one row of
// Belplichtige.db): citizen numbers, marriage, joint household and fiscal
// partnership, the return of a deceased person, the single-elderly flags, and
// what the main window shows of the current record (partner button, birth and
// filing dates, ID-document status).
//
// They act on the current record of the data module's client table while it
// is in edit or insert state; nothing here posts. A check that refuses a value
// shows its warning and throws zelvo::Abort, so the field keeps its old value.
// Checks marked "unless importing" do nothing while ImportBezig is set.
#include <QDate>
#include <QString>

#include "platform/core/datetime.h"

namespace zelvo {

class TDataModule1;
namespace db {
class DataSet;
class Field;
}  // namespace db

// ---- procedures --------------------------------------------------------------

// The partner button is enabled exactly for a fiscal partner; when it ends
// disabled while the window shows the partner, the window goes to the
// taxpayer.
void UpdatePartnerButton(TDataModule1& dm);
// The single-elderly flag of the taxpayer (partner): "N" and its edit disabled
// at 63 or younger on 01-01-2011 (a 1 January birthday counts one year less),
// "J" and disabled without joint household, else emptied and enabled.
void SetAlleenstAOWBpl(TDataModule1& dm);
void SetAlleenstAOWPar(TDataModule1& dm);
// Informs about an F-return with 12 months of joint household (and moves the
// focus to the months) and about filing an F-return with a fiscal partner
// during 2011. Never refuses.
void CheckBiljetPartner(TDataModule1& dm);
// "Onvolledig   ", "Verlopen   " or "OK   " for each person's ID document.
void ShowIDDocStatus(TDataModule1& dm);
// The status text of one ID document at a moment: from the start of its
// "valid until" day on, the document counts as expired.
QString IDDocStatusText(const QString& type, const QString& nummer, DateTime geldigTot, DateTime now);

// Refuse a number that fails the 11-test or that some client already has.
// `field` is the citizen-number field being validated (its new value).
void CheckSofinummer(TDataModule1& dm, db::Field& field);
void CheckPartnerSofinummer(TDataModule1& dm, db::Field& field);
// False for "0". Otherwise true when a client record holds the number as the
// taxpayer's or the partner's. With `editing` (the citizen-number field of the
// current client being validated) that client's stored row is left out, so
// re-typing its own number is accepted, but its other number (the partner's
// when the taxpayer's is edited, and the other way round) still counts.
bool SofinummerExists(TDataModule1& dm, const QString& number, const db::Field* editing = nullptr);
// Warnings about the taxpayer's date of death against the return type.
void CheckOverlijdenBelpl(TDataModule1& dm);
// Married with 12 months of joint household needs a fiscal partner: otherwise
// the partnership is emptied and both single-elderly flags become "N". Also
// informs about an F-return with a fiscal partner during 2011.
void CheckFiscaalPartner(TDataModule1& dm);

// ---- events of the client table ---------------------------------------------

void Tbl_BelPlichtigeBeforeInsert(TDataModule1& dm);
void Tbl_BelPlichtigeAfterInsert(TDataModule1& dm);
void Tbl_BelPlichtigeAfterScroll(TDataModule1& dm);

// Field events of the client table, by field name (validation and change).
void Tbl_BelPlichtigeGEHUWDValidate(TDataModule1& dm);
void Tbl_BelPlichtigeAANT_MND_GEZ_HHValidate(TDataModule1& dm, db::Field& field);
void Tbl_BelPlichtigeFISCAAL_PARTNERValidate(TDataModule1& dm);
void Tbl_BelPlichtigeSOFINUMMERValidate(TDataModule1& dm, db::Field& field);
void Tbl_BelPlichtigeP_SOFINUMMERValidate(TDataModule1& dm, db::Field& field);
void Tbl_BelPlichtigeP_OVERLIJDEN_PARTNERValidate(db::Field& field);
void Tbl_BelPlichtigeP_OVERLIJDEN_BELPLValidate(TDataModule1& dm);
void Tbl_BelPlichtigeSOORT_BILJETValidate(TDataModule1& dm);
void Tbl_BelPlichtigeALLEENST_AOWValidate(TDataModule1& dm, db::Field& field);

}  // namespace zelvo
