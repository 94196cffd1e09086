#pragma once
// The page-list parser of the print dialogs' range panel: the numbers typed as
// "1,2,5-12" become the list of documents or sheets to print.
#include "ZAVCollections.h"
#include "ZAVUnicodeString.h"

// Reads `text` against `max` documents (numbers 1 to max) and answers a new list of
// the numbers, in text order and with duplicates kept; the caller deletes it.
//   "n" gives n; "-n" gives 1..n; "n-" gives n..max; "a-b" gives a..b, counting down
//   when b < a. Groups are separated by "," or ";"; a separator that ends the text
//   closes the last group.
// `ok` is 1 when the whole text was valid, else 0: a character that is no digit,
// dash or separator (a blank included), a number outside 1..max (one too long for an
// int included), an empty group, or a group of any other shape. Whatever still
// reads is kept: a number out of range is dropped from its group ("5-99" on 10
// documents reads as "5-"), and a group that no longer has a valid shape gives
// nothing. Never null.
ZAV_EXTERN_C ZAVRawCollint* StringAnalyzeForMultiDocPrinting(const ZAVUnicodeString& text, int max, int& ok);
