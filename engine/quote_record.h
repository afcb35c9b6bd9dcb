#pragma once

#include "quote.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// A quote as the seller keeps it on the device, one line: the link of what the customer was
// handed, with the seller's own prices beside it ("preset=…&length=…&board=800&…&number=…").
// It leaves the device only in the seller's own backup file.
std::string write_quote_record(const HeldEstimate &held, const QuoteHeader &header);

// What a kept quote says at a glance: its number, customer, date and total; and the estimate
// it makes again, with the seller's prices. Nothing to show for a line that names no preset.
struct RecordSummary
{
    QuoteLink quote; // read for the seller: every input
    HeldEstimate estimate;
};
std::optional<RecordSummary> read_quote_record(std::string_view record);

// The kept quotes together: a newer date first, a higher number first on one day; one quote
// a number, the one from `newer` where both have it; lines that are no quote left out.
std::vector<std::string> merge_quote_records(std::span<const std::string> kept,
                                             std::span<const std::string> newer);

// The file a seller moves the kept quotes with: a first line that names it, a quote a line,
// and a last line with their count and a checksum of them, so that a file cut short or
// changed is known as such: "end=2&check=5f1e0c3a".
inline constexpr std::string_view backup_heading = "Parvelo 报价记录 1";
inline constexpr std::string_view backup_file_name = "报价备份.txt";
std::string write_quote_backup(std::span<const std::string> records);

// A backup read back: its quotes, or why none of them is taken (a file of something else, one
// cut short or changed, a line that is no quote, more than a device keeps). A damaged file
// gives nothing.
struct BackupRead
{
    std::vector<std::string> records;
    std::string error; // empty when read
};
inline constexpr std::size_t most_kept_quotes = 1000;
BackupRead read_quote_backup(std::string_view file);

// The kept quotes as a table that WPS and Excel open with its Chinese intact: UTF-8 with a
// byte order mark, CRLF lines, a heading row, then a row a quote of what its customer saw.
// A text a spreadsheet would take for a formula is written as text.
std::string quotes_csv(std::span<const std::string> records);
inline constexpr std::string_view quotes_csv_file_name = "报价记录.csv";

} // namespace parvelo
