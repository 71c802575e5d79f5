// Deterministic documents for the markup benchmarks: a report-like markup document and a
// CommonMark document with the same kind of content and about the same size, to time the
// engine against a well-known converter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pendrix::bench {

// Markup lines (Windows-1252, CR LF) of a report: paragraphs with umlauts and inline codes,
// line-mode blocks, rules, boxes and tables, about half of all lines table rows.
std::string GenerateMarkup(std::size_t lines, std::uint64_t seed);

// CommonMark (UTF-8, LF) of the same kind of content, at least minBytes long: paragraphs with
// emphasis, links and code, headings, lists in place of the tables, HTML blocks and breaks.
std::string GenerateCommonMark(std::size_t minBytes, std::uint64_t seed);

}  // namespace pendrix::bench
