// The client list of a large office, 10,000 clients (goal: loading and saving
// each under 150 ms), beside the baselines of reading and writing the same
// bytes raw, without parsing or building them. The list window over it
// (goals: opening 500 ms, sorting by a date column 200 ms, a search 50 ms),
// each beside the same work on the plain rows.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/core/filelock.h"
#include "platform/registry/registrystore.h"
#include "plugin/clients/klanten/klantenbestand.h"
#include "plugin/clients/klantenlijst/klantenmodellen.h"
#include "plugin/clients/klantenlijst/kolommen.h"
#include "plugin/questions/bestanden/getallen.h"
#include "plugin/questions/bestanden/oltramappen.h"

using namespace zelvo;
using namespace zelvo::oltra;

namespace {

// A multiple of four, so the four kinds of client made in Map come out even, 2,500 of each, and
// the last client, 9999, closes a complete group.
constexpr int kKlanten = 10000;

// Test data shared by the benchmarks: the constructor points the machine registry at a store in
// memory and the database folder at a temporary one, then builds the list and writes it there.
struct Map {
  Map() {
    registry::setRegistryStore(registry::Root::LocalMachine, std::make_shared<registry::MemoryRegistryStore>());
    VergeetMappen();
    // Has to come after the memory store is set and before DatabaseMap() is asked for below.
    SchrijfRegistryLM(OltraRegistryKey, "Database", dir.path() + "/");
    // Separate returns and fiscal unities of a parent and two subsidiaries.
    TKlantenLijst lijst;
    for (int i = 0; i < kKlanten; ++i) {
      KlantRij* rij = lijst.NieuweRij();
      (*rij)[KV_KLANTCODE] = "K" + QString::number(i);
      (*rij)[KV_NAAM] = "Onderneming & Zn " + QString::number(i);
      (*rij)[KV_ADRES] = "Dorpsstraat " + QString::number(i);
      (*rij)[KV_POSTCODE] = "1234 AB";
      (*rij)[KV_WOONPLAATS] = QString::fromUtf8("Ede");
      (*rij)[KV_FISCAALNR] = FiscaalNrTekst(100000000 + i);
      (*rij)[KV_VOLGNR] = "1";
      (*rij)[KV_FISCALE_EENHEID] = "Nee";
      (*rij)[KV_AGRARISCHE_ONDERNEMING] = "Nee";
      (*rij)[KV_STATUS] = "Verzonden";
      (*rij)[KV_NAAR_BELASTINGDIENST] = QString::asprintf("%02d-%02d-2012 %02d:%02d:00", i % 28 + 1, (i * 7) % 12 + 1,
                                                          i % 24, (i * 13) % 60);
      // Clients repeat in fours: 4 is a separate IB return, 5 a fiscal unity at group level, 6 the
      // parent under 5, and 7 a subsidiary under 6.
      const int soort = i % 4;
      (*rij)[KV_AANSLAGTYPE] = soort == 0 ? "IB" : "VPB";
      (*rij)[KV_RECHTSVORM] = soort == 0 ? "Eenmanszaak" : "n.v.t.";
      if (soort == 1) {
        (*rij)[KV_FISCALE_EENHEID] = "Ja";
        // Kept for the next two clients: kind 2 hangs under this node and kind 3 under the parent,
        // so the kinds must come in rising order.
        fe = lijst.VoegToeAanGroep(rij);
      } else if (soort == 2) {
        moeder = lijst.VoegToeOnder(fe, rij);
      } else if (soort == 3) {
        lijst.VoegToeOnder(moeder, rij);
      } else {
        lijst.VoegToeAanGroep(rij);
      }
    }
    // The same bytes go to the file and stay in memory, so the raw write baseline handles exactly
    // what the list produces.
    bytes = KlantenlijstInhoud(lijst);
    bestand = KlantenlijstBestandsnaam(DatabaseMap(), 2011);
    writeWholeFile(bestand, bytes);
  }
  QTemporaryDir dir;
  KlantKnoop* fe = nullptr;
  KlantKnoop* moeder = nullptr;
  QByteArray bytes;
  QString bestand;
};

// Built on the first call only. Callers call it before their timed loop, which keeps the setup out
// of the measurements.
Map& map() {
  static Map m;
  return m;
}

void BM_KlantenlijstLaden(benchmark::State& state) {
  Map& m = map();
  TKlantenLijst lijst;
  for (auto _ : state) {
    LoadListviewFromFile(lijst, DatabaseMap(), 2011);
    benchmark::DoNotOptimize(lijst.AantalRijen());
  }
  // Read after the last load into the same list, so 10,000 here shows that repeated loads do not
  // pile up rows.
  state.counters["klanten"] = lijst.AantalRijen();
  state.counters["bytes"] = double(m.bytes.size());
}

void BM_BytesLezenRauw(benchmark::State& state) {
  Map& m = map();
  for (auto _ : state) {
    QFile f(m.bestand);
    f.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(f.readAll());
  }
}

void BM_KlantenlijstOpslaan(benchmark::State& state) {
  map();
  TKlantenLijst lijst;
  // Loaded once outside the loop, so only saving is timed.
  LoadListviewFromFile(lijst, DatabaseMap(), 2011);
  for (auto _ : state) benchmark::DoNotOptimize(SaveListviewToFile(lijst));
}

void BM_BytesSchrijvenRauw(benchmark::State& state) {
  Map& m = map();
  // Overwrites the list file with its first contents, so a later load still finds the same
  // clients.
  for (auto _ : state) benchmark::DoNotOptimize(writeWholeFile(m.bestand, m.bytes));
}

// Opening the window's data: the list read and both item models built over it.
void BM_VensterOpenen(benchmark::State& state) {
  // Called for its effect alone: the folder and the file must exist before the first load.
  map();
  TKlantenLijst lijst;
  KlantenlijstModel model(lijst);
  KlantenboomModel boom(lijst);
  model.ZetSortering({16, 1});
  for (auto _ : state) {
    LoadListviewFromFile(lijst, DatabaseMap(), 2011);
    // Both models are reloaded after every load, because they were built over rows that the load
    // has since replaced or added to.
    boom.Herlaad();
    model.Herlaad();
    benchmark::DoNotOptimize(model.rowCount());
  }
}

// The plain rows: the list read, nothing built over it.
void BM_OpenenKaleRijen(benchmark::State& state) {
  map();
  TKlantenLijst lijst;
  for (auto _ : state) {
    LoadListviewFromFile(lijst, DatabaseMap(), 2011);
    benchmark::DoNotOptimize(lijst.AantalRijen());
  }
}

// One loaded list for the sorting and search benchmarks. It calls map() itself, so any of them can
// run first or alone.
struct GeladenLijst {
  GeladenLijst() {
    map();
    LoadListviewFromFile(lijst, DatabaseMap(), 2011);
  }
  TKlantenLijst lijst;
};

GeladenLijst& geladen() {
  static GeladenLijst g;
  return g;
}

void BM_SorterenOpDatum(benchmark::State& state) {
  KlantenlijstModel model(geladen().lijst);
  bool op = true;
  for (auto _ : state) {
    // The direction flips on every pass; otherwise each pass after the first would sort rows
    // already in order.
    model.ZetSortering({16, op ? 1 : 0});
    op = !op;
    benchmark::DoNotOptimize(model.RijVan(model.index(0, 0)));
  }
}

// The plain rows sorted on the same column's texts as they stand.
void BM_SorterenKaleRijen(benchmark::State& state) {
  std::vector<const KlantRij*> rijen;
  // Only pointers are sorted, so the shared list keeps its own order.
  for (int i = 0; i < geladen().lijst.AantalRijen(); ++i) rijen.push_back(geladen().lijst.Rij(i));
  bool op = true;
  for (auto _ : state) {
    // Descending swaps the operands instead of negating the result, since equal texts must compare
    // false both ways. They do occur: the generated dates repeat every 840 clients, so 0 and 840
    // are equal. The texts start with the day, so this order is not chronological.
    std::stable_sort(rijen.begin(), rijen.end(), [op](const KlantRij* a, const KlantRij* b) {
      return op ? (*a)[KV_NAAR_BELASTINGDIENST] < (*b)[KV_NAAR_BELASTINGDIENST]
                : (*b)[KV_NAAR_BELASTINGDIENST] < (*a)[KV_NAAR_BELASTINGDIENST];
    });
    op = !op;
    benchmark::DoNotOptimize(rijen.front());
  }
}

// A search that finds only the last client.
void BM_Zoeken(benchmark::State& state) {
  TKlantenLijst& lijst = geladen().lijst;
  // Gives "k9999", while the code is stored as "K9999": the match depends on ignoring case.
  const QString gezocht = QStringLiteral("k") + QString::number(kKlanten - 1);
  for (auto _ : state) benchmark::DoNotOptimize(ZoekKlant(lijst, gezocht));
}

void BM_ZoekenKaleRijen(benchmark::State& state) {
  const TKlantenLijst& lijst = geladen().lijst;
  const QString gezocht = QStringLiteral("k") + QString::number(kKlanten - 1);
  for (auto _ : state) {
    int gevonden = -1;
    // The break below leaves only the loop over the fields; the test on gevonden ends the one over
    // the rows.
    for (int i = 0; i < lijst.AantalRijen() && gevonden < 0; ++i)
      for (const QString& veld : lijst.Rij(i)->velden)
        if (veld.contains(gezocht, Qt::CaseInsensitive)) {
          gevonden = i;
          break;
        }
    benchmark::DoNotOptimize(gevonden);
  }
}

}  // namespace

// By default benchmarks run in the order registered, so the two that rewrite the file come after
// those that read it.
BENCHMARK(BM_VensterOpenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenenKaleRijen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SorterenOpDatum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SorterenKaleRijen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zoeken)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoekenKaleRijen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlantenlijstLaden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BytesLezenRauw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlantenlijstOpslaan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BytesSchrijvenRauw)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
