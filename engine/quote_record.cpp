/*
 * Keeps the seller's quotes as one-line links and moves them in and out of files. Each record is
 * read back through read_quote_link for the seller, and a record counts only when an estimate can
 * be made from it again. Merging joins the device's list with an incoming one, keeps one copy per
 * number, sorts newest first and caps the result at most_kept_quotes. The backup file puts the
 * lines between a heading and an ending line that holds their count and a checksum, and any fault
 * on reading rejects the whole file. The CSV export reads each record again and writes one row for
 * each record that reads.
 */
#include "quote_record.h"

#include "text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace parvelo {

namespace {

// A newer date first, then a higher number (the day's running count).
bool newer_first(const RecordSummary &a, const RecordSummary &b)
{
    // Dates are YYYY-MM-DD, so comparing them as text orders them by day; an empty date sorts
    // after every other.
    if (a.quote.header.date != b.quote.header.date)
        return a.quote.header.date > b.quote.header.date;
    // Numbers compare as text: "20261214-010" sorts before "20261214-007".
    return a.quote.header.number > b.quote.header.number;
}

// A table cell: quoted where it holds a separator, a quote or a line break; a text that
// begins as a formula does kept as text.
std::string cell(std::string_view text, bool is_text)
{
    std::string out(text);
    // Only cells marked as text get the apostrophe, so a negative figure such as "-5" in a number
    // cell stays a number.
    if (is_text && !out.empty()
        && std::string_view("=+-@\t\r").find(out.front()) != std::string_view::npos)
        out.insert(out.begin(), '\'');
    // The check comes after the apostrophe is added, so when quoting is needed the apostrophe sits
    // inside the quotes.
    if (out.find_first_of(",\"\r\n") == std::string::npos)
        return out;
    std::string quoted = "\"";
    for (const char c : out)
        quoted.append(c == '"' ? "\"\"" : std::string(1, c));
    return quoted + '"';
}

// FNV-1a, 32 bits, over each record and the line break after it: any change shows.
std::string checksum(std::span<const std::string> records)
{
    // These are the 32-bit FNV-1a offset basis and prime.
    std::uint32_t hash = 2166136261u;
    for (const std::string &record : records) {
        // The line break after each record makes ["ab","c"] and ["a","bc"] hash differently.
        for (const char c : record + '\n') {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(8, '0');
    // Each pass fills one place from the right with the lowest nibble, giving eight zero-padded
    // lowercase hex digits.
    for (int i = 7; i >= 0; --i, hash >>= 4)
        out[i] = hex[hash & 15];
    return out;
}

std::string ending(std::span<const std::string> records)
{
    return "end=" + integer_to_text(static_cast<int>(records.size()))
           + "&check=" + checksum(records);
}

constexpr std::string_view foreign = "这不是 Parvelo 的报价记录文件，没有导入任何报价";

} // namespace

std::string write_quote_record(const HeldEstimate &held, const QuoteHeader &header)
{
    return write_quote_link(held, header, Audience::Seller);
}

std::optional<RecordSummary> read_quote_record(std::string_view record)
{
    QuoteLink quote = read_quote_link(record, Audience::Seller);
    std::optional<HeldEstimate> estimate = received_estimate(quote);
    if (!estimate)
        return std::nullopt;
    return RecordSummary{std::move(quote), std::move(*estimate)};
}

std::vector<std::string> merge_quote_records(std::span<const std::string> kept,
                                             std::span<const std::string> newer)
{
    std::vector<std::pair<RecordSummary, std::string>> all;
    // `newer` is read first, so when a number is repeated the newer copy is the one kept. An empty
    // number never matches, so every unnumbered quote is kept.
    for (const auto *list : {&newer, &kept}) {
        for (const std::string &line : *list) {
            std::optional<RecordSummary> read = read_quote_record(line);
            if (!read)
                continue;
            const std::string &number = read->quote.header.number;
            const bool known
                = !number.empty() && std::any_of(all.begin(), all.end(), [&](const auto &other) {
                      return other.first.quote.header.number == number;
                  });
            if (!known)
                all.emplace_back(std::move(*read), line);
        }
    }
    // The stable sort keeps quotes whose date and number are equal in their read order, with the
    // newer list's quotes first.
    std::stable_sort(all.begin(), all.end(),
                     [](const auto &a, const auto &b) { return newer_first(a.first, b.first); });
    // Once sorted, cutting the tail drops the oldest quotes.
    if (all.size() > most_kept_quotes)
        all.resize(most_kept_quotes);
    std::vector<std::string> out;
    for (auto &entry : all)
        out.push_back(std::move(entry.second));
    return out;
}

std::string write_quote_backup(std::span<const std::string> records)
{
    std::string file(backup_heading);
    file += '\n';
    for (const std::string &record : records)
        file.append(record).append("\n");
    return file.append(ending(records)).append("\n");
}

BackupRead read_quote_backup(std::string_view file)
{
    if (file.starts_with("\xEF\xBB\xBF"))
        file.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        // When no '\n' is left, find returns npos and min turns it into the rest of the file.
        const std::size_t end = std::min(file.find('\n'), file.size());
        std::string_view line = file.substr(0, end);
        file.remove_prefix(std::min(end + 1, file.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    // Trailing blank lines are dropped, so the final line break does not leave an empty last line.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.empty() || lines.front() != backup_heading)
        return {{}, std::string(foreign)};
    if (lines.size() < 2 || !lines.back().starts_with("end="))
        return {{}, "文件不完整，可能只保存了一部分，没有导入任何报价"};
    std::vector<std::string> records;
    // Blank lines are skipped before the checksum is taken, so added blank lines do not fail the
    // check.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        // A 1001st record rejects the whole file instead of cutting it short.
        if (records.size() == most_kept_quotes)
            return {{},
                    "文件中的报价超过 " + integer_to_text(static_cast<int>(most_kept_quotes))
                        + " 条，没有导入任何报价"};
        records.emplace_back(lines[i]);
    }
    // The ending is worked out again and must match the last line byte for byte.
    if (lines.back() != ending(records))
        return {{}, "文件已被改动或损坏，没有导入任何报价"};
    // The first record that does not read is reported by its 1-based position.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!read_quote_record(records[i]))
            return {{},
                    "文件中的第 " + integer_to_text(static_cast<int>(i + 1))
                        + " 条不是报价，没有导入任何报价"};
    return {std::move(records), {}};
}

std::string quotes_csv(std::span<const std::string> records)
{
    static constexpr std::array<std::string_view, 11> heading{
        "报价编号",       "日期",         "有效期至",
        "客户",           "单元板及边框", "整屏尺寸（米）",
        "面积（平方米）", "单元板（张）", "整屏报价（元/平方米）",
        "工程总价（元）", "税费"};
    std::string out = "\xEF\xBB\xBF";
    for (const std::string_view name : heading)
        out.append(cell(name, true)).append(",");
    // The trailing comma is replaced by '\r', and the '\n' after it ends the line with CRLF.
    out.back() = '\r';
    out += '\n';
    for (const std::string &line : records) {
        const std::optional<RecordSummary> read = read_quote_record(line);
        // Unlike the backup reader, an unreadable line here is skipped without a word.
        if (!read)
            continue;
        const QuoteHeader &h = read->quote.header;
        const HeldEstimate &e = read->estimate;
        const std::string row[] = {
            cell(h.number, true),
            cell(h.date, false),
            cell(h.valid_until, false),
            cell(h.customer, true),
            cell(held_caption(e), true),
            cell(std::string(e.text("整屏长")).append(" × ").append(e.text("整屏高")), true),
            cell(e.text("整屏面积"), false),
            cell(e.text("单元板"), false),
            cell(e.text("报价"), false),
            cell(e.text("总价"), false),
            cell(h.tax == Tax::Included   ? "含税"
                 : h.tax == Tax::Excluded ? "不含税"
                                          : "",
                 true),
        };
        for (const std::string &c : row)
            out.append(c).append(",");
        out.back() = '\r';
        out += '\n';
    }
    return out;
}

} // namespace parvelo
