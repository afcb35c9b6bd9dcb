#pragma once

#include "board_type.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// A list of board types as a file holds it: the company's boards.json served beside the
// page, and what a seller exports and imports. JSON:
//   {"format":"parvelo-boards","version":1,"boards":[{"name":"P2.5 室内","width":320,…}]}
// each board's members named as the board fields (board_fields), a number or a text. A
// company's list may also set prices, by the names links give the price fields:
//   "prices":{"card":"800","power":"65","frame":"18"}
inline constexpr std::string_view board_list_format = "parvelo-boards";
// What a list may hold: more boards than anyone sells, a file far larger than such a list.
inline constexpr std::size_t most_boards = 1000;
inline constexpr std::size_t largest_board_file = 1 << 20;

// The list a file holds, every board read as if typed in; or nothing and why. A damaged or
// foreign file, or one board wrong in it, gives no board at all: the error names the board
// and the field.
struct BoardListRead
{
    std::vector<BoardType> types;
    std::vector<std::pair<std::string_view, std::string>> prices; // a price field's key, its text
    std::string error;
};
BoardListRead read_board_list(std::string_view file);

std::string write_board_list(std::span<const BoardType> types);

// The names of `imported` that `kept` already has: a seller is asked before each is replaced.
std::vector<std::string> names_kept(std::span<const BoardType> kept,
                                    std::span<const BoardType> imported);

// `imported` added to `kept`: a type of a name kept replaces it in its place where
// `replace` is true, else the kept one stays; new names go at the end, in the file's order.
std::vector<BoardType> merge_board_lists(std::span<const BoardType> kept,
                                         std::span<const BoardType> imported, bool replace);

} // namespace parvelo
