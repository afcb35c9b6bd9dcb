/*
 * Tests the seller's kept quotes: a record written by write_quote_record from a held estimate and
 * its header, read back by read_quote_record, merged with newer records, packed into a backup file
 * and exported as a CSV of what the customer saw. kept() takes the same path a button press does:
 * it types texts into null fields, computes the estimate under a preset, holds it and writes the
 * record.
 */
#include "estimate.h"
#include "null_fields.h"
#include "quote_record.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace parvelo;

namespace {

// A quote handed over: `inputs` typed, `button` pressed, under a header of `number`, `date`
// and `customer`; as the seller keeps it.
std::string kept(const cases::FieldTexts &inputs, const char *button, const char *number,
                 const char *date, const char *customer = "")
{
    null::NullFields fields;
    for (const auto &[key, text] : inputs)
        fields.texts[key] = text;
    // The estimate is computed before it is held, so the record carries its figures; find_preset's
    // result is dereferenced unchecked, so the button must name a preset.
    compute_estimate(*find_preset(button), fields);
    QuoteHeader header;
    header.number = number;
    header.date = date;
    header.customer = customer;
    return write_quote_record(hold_estimate(*find_preset(button), fields), header);
}

// The first worked example's inputs, shared by the merge, backup and CSV tests; the backup test
// relies on it typing a length of 5.
const cases::FieldTexts &example = cases::worked_examples[0].inputs;

// Kept and read again, a quote makes the same estimate, the seller's prices with it; what
// the customer's reader takes of it is the customer's alone.
TEST(QuoteRecord, ReadAgainMakesTheSameEstimate)
{
    for (const cases::WorkedExample &w : cases::worked_examples) {
        SCOPED_TRACE(w.button);
        const std::string record = kept(w.inputs, w.button, "20261214-001", "2026-12-14", "张");
        const std::optional<RecordSummary> read = read_quote_record(record);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->quote.header.customer, "张");
        for (const auto &[key, text] : w.inputs)
            EXPECT_EQ(read->estimate.text(key), text) << key;
        for (const auto &[key, text] : w.results)
            EXPECT_EQ(read->estimate.text(key), text) << key;
        // The customer's reader takes the same record as a link, and the seller's board price is
        // never among what it yields.
        for (const auto &[key, text] : read_quote_link(record).inputs)
            EXPECT_NE(key, "板单价");
    }
    // A bare line of a length and a board price, with no preset, number or date, is not read as a
    // record.
    EXPECT_FALSE(read_quote_record("length=5&board=800"));
}

TEST(QuoteRecord, MergedNewestFirstOneANumber)
{
    const std::string a = kept(example, "按钮1", "20261213-001", "2026-12-13");
    const std::string b = kept(example, "按钮1", "20261214-001", "2026-12-14");
    const std::string c = kept(example, "按钮1", "20261214-002", "2026-12-14");
    const std::string b_again = kept(example, "按钮16", "20261214-001", "2026-12-14", "改");
    const std::string none = kept(example, "按钮1", "", "2026-12-12");
    struct Case
    {
        const char *what;
        std::vector<std::string> kept, newer, merged;
    };
    // Records come out newest first. A newer record of the same number takes the older one's
    // place. An empty number matches nothing, so both copies stay. Lines that are no quote drop
    // from either list.
    const Case cases[] = {
        {"newest first", {a, b}, {c}, {c, b, a}},
        {"the newer of one number", {a, b}, {b_again}, {b_again, a}},
        {"no number, no match", {none}, {none}, {none, none}},
        {"a line that is no quote left out", {"x=1", a}, {"preset=Q"}, {a}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(merge_quote_records(c.kept, c.newer), c.merged);
    }
}

TEST(QuoteBackup, ReadBackAsWrittenOrNotAtAll)
{
    const std::vector<std::string> records = {kept(example, "按钮1", "20261214-002", "2026-12-14"),
                                              kept(example, "按钮9", "20261214-001", "2026-12-14")};
    const std::string file = write_quote_backup(records);
    EXPECT_EQ(read_quote_backup(file).records, records);
    std::string windows = file; // as an editor on Windows saves it
    // Each inserted \r sits before the \n just found, so stepping two past it clears that line
    // break and the same one is not found again: "a\nb" becomes "a\r\nb" and the search goes on
    // from index 3.
    for (std::size_t at = 0; (at = windows.find('\n', at)) != std::string::npos; at += 2)
        windows.insert(at, "\r");
    EXPECT_EQ(read_quote_backup("\xEF\xBB\xBF" + windows).records, records);
    std::string changed = file;
    // The line keeps its length and form, so only a check of its content can tell it changed; 8 is
    // the length of "length=5".
    changed.replace(changed.find("length=5"), 8, "length=6");
    struct Case
    {
        const char *what;
        std::string file;
        const char *says;
    };
    const Case cases[] = {
        {"empty", "", "不是 Parvelo"},
        {"something else", "name,total\n张,100\n", "不是 Parvelo"},
        {"a later version", "Parvelo 报价记录 2\n" + records[0], "不是 Parvelo"},
        {"cut short", file.substr(0, file.size() - 30), "不完整"},
        {"cut at a line's end", file.substr(0, file.find(records[1])), "不完整"},
        {"a line changed", changed, "改动或损坏"},
        {"a line that is no quote", write_quote_backup(std::vector<std::string>{"x=1"}), "第 1 条"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BackupRead read = read_quote_backup(c.file);
        // A file that fails yields no records at all, not even the ones before the fault.
        EXPECT_TRUE(read.records.empty());
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
    }
    // One record past most_kept_quotes makes a file the read refuses, saying the limit is
    // exceeded.
    std::vector<std::string> many(most_kept_quotes + 1, records[0]);
    EXPECT_NE(read_quote_backup(write_quote_backup(many)).error.find("超过"), std::string::npos);
}

TEST(QuotesCsv, WhatTheCustomerSawARowAQuote)
{
    const std::vector<std::string> records = {
        kept(example, "按钮1", "20261214-001", "2026-12-14", "=HYPERLINK(\"x\"),华新"),
        kept(cases::worked_examples[1].inputs, "按钮9", "20261214-002", "2026-12-14", "李"),
    };
    const std::string csv = quotes_csv(records);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(csv.substr(3, csv.find("\r\n") - 3),
              "报价编号,日期,有效期至,客户,单元板及边框,整屏尺寸（米）,面积（平方米）,"
              "单元板（张）,整屏报价（元/平方米）,工程总价（元）,税费");
    // The customer's name starts with =, so it gets a leading apostrophe. Because it holds quotes
    // and a comma, it is quoted with each quote doubled. The valid-until and tax columns stay
    // empty. 4.88 × 2 = 9.76 m², and at 3000 a m² that is 29280.
    EXPECT_NE(csv.find("\r\n20261214-001,2026-12-14,,\"'=HYPERLINK(\"\"x\"\"),华新\",P10 4090边框,"
                       "4.88 × 2,9.76,180,3000,29280,\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\n20261214-002,2026-12-14,,李,3.75 3590边框,2.806 × 1.438,4.035028,81,"
                       "2600,10491.0728,\r\n"),
              std::string::npos)
        << csv;
    EXPECT_EQ(csv.find("13234.4"), std::string::npos); // the cost is the seller's
}

} // namespace
