#include "records/enter_result.h"

namespace {
// What a list is ordered by: the total of a series, the strokes of a single hole.
std::int32_t Result(const FameRecord& record, bool series) {
    return series ? record.total : record.strokes[1];
}

// Places with the result of the place above share its number; empty places get none.
void Renumber(FameList& list, bool series) {
    for (int j = 2; j <= kFamePlaces; ++j) {
        if (Result(list[j], series) == Result(list[j - 1], series))
            list[j].place = list[j - 1].place;
        if (Result(list[j], series) == NoResult) list[j].place = kEmptyPlace;
    }
}
}  // namespace

void EnterResult(HoleOfFame& fame, const FameResult& result) {
    const bool series = result.series != 0;
    FameList& list = series ? fame.series[result.series] : fame.holes[result.hole];
    const std::int32_t value = series ? result.total : result.strokes[1];
    int i = 1;
    while (i <= kFamePlaces && Result(list[i], series) <= value) ++i;
    if (i > kFamePlaces) return;
    for (int j = kFamePlaces; j > i; --j) {
        list[j] = list[j - 1];
        list[j].place = j;
    }
    list[i] = FameRecord{i, result.name, result.strokes, result.total};
    Renumber(list, series);
}

bool IsListed(const HoleOfFame& fame, const FameResult& result) {
    const bool series = result.series != 0;
    const FameList& list = series ? fame.series[result.series] : fame.holes[result.hole];
    for (int i = 1; i <= kFamePlaces; ++i) {
        const FameRecord& record = list[i];
        if (record.name == result.name && record.strokes == result.strokes &&
            (!series || record.total == result.total))
            return true;
    }
    return false;
}
