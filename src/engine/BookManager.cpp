/*
 * Builds trees of opening lines from book bytes or from the table of named lines, and walks them
 * along a game's history. Lookups first turn the game's moves into those of a game begun with F5,
 * and a move drawn from the tree is turned back before it is returned. The children of a node are
 * chained through their sibling links. The shared trees are built once and handed out as const.
 */
#include "engine/BookManager.h"

#include <map>
#include <vector>

#include "base/Random.h"
#include "engine/Board.h"
#include "engine/CoordinatesTransformer.h"
#include "engine/DataFile.h"
#include "engine/OpeningLines.h"

namespace luminar {

namespace {

constexpr int FIRST_NAMED_TURN = 3;

// A file that cannot be read gives no bytes and so a tree without nodes, in which Follow finds
// nothing.
std::shared_ptr<const BookManager> Load(std::string_view path) {
    auto book = std::make_shared<BookManager>();
    book->SetBook(ReadDataFile(path));
    return book;
}

}  // namespace

// The first call loads both books, whichever colour it asks for.
std::shared_ptr<const BookManager> BookManager::Shared(GridState color) {
    static const auto black = Load("Data/bbook");
    static const auto white = Load("Data/wbook");
    return color == GridState::BLACK ? black : white;
}

const BookManager& BookManager::Named() {
    static const auto named = [] {
        auto book = std::make_unique<BookManager>();
        book->TechniqueInitBookData();
        return book;
    }();
    return *named;
}

void BookManager::SetBook(std::span<const std::uint8_t> data) {
    nodes.clear();
    std::vector<int> line;
    for (std::uint8_t byte : data) {
        if (byte != 0) {
            // The high nibble is the column: 0x65 gives column 5 and row 4 from zero, which is F5.
            line.push_back(Board::Grid2Pos((byte >> 4) - 1, (byte & 0xF) - 1));
        } else {
            Add(line);
            line.clear();
        }
    }
}

/// New nodes and the line's last node get its name; nodes shared with earlier lines keep theirs.
BookManager::Node& BookManager::TechniqueAdd(std::span<const int> book, BookType bookType) {
    // The root stands for the first move of every line, so book[0] is never read. Nodes link by
    // address, which holds because a deque does not move its elements when it grows at the end.
    if (nodes.empty()) nodes.push_back({Board::F5});
    Node* node = &nodes.front();
    for (std::size_t turn = 1; turn < book.size(); ++turn) {
        Node** link = &node->child;
        while (*link && (*link)->pos != book[turn]) link = &(*link)->sibling;
        if (!*link) *link = &nodes.emplace_back(Node{book[turn], bookType});
        node = *link;
    }
    node->bookType = bookType;
    return *node;
}

const BookManager::Node* BookManager::Follow(const Board& board) const {
    if (board.turns == 0 || nodes.empty()) return nullptr;
    const CoordinatesTransformer transformer(board.GetHistory(0));
    const Node* node = &nodes.front();
    // Turn 0 only chose the symmetry and is matched by the root, so the walk starts at turn 1.
    for (int turn = 1; node && turn < board.turns; ++turn) {
        const int pos = transformer.Normalize(board.GetHistory(turn));
        node = node->child;
        while (node && node->pos != pos) node = node->sibling;
    }
    return node;
}

std::optional<int> BookManager::Find(const Board& board, Random& random) const {
    if (board.turns >= BOOK_LENGTH) return std::nullopt;
    if (board.turns == 0) return Board::E6;
    const Node* node = Follow(board);
    // A node without children ends the book here, and GetNextMove can rely on at least one child.
    if (!node || !node->child) return std::nullopt;
    return CoordinatesTransformer(board.GetHistory(0)).Denormalize(GetNextMove(*node, random));
}

int BookManager::GetNextMove(const Node& node, Random& random) {
    int count = 0;
    for (const Node* child = node.child; child; child = child->sibling) ++count;
    const Node* chosen = node.child;
    for (int skip = random.Next(count); skip > 0; --skip) chosen = chosen->sibling;
    return chosen->pos;
}

void BookManager::TechniqueInitBookData() {
    nodes.clear();
    std::map<BookType, Node*> ends;
    for (const BOOK_KIFU_DATA& line : BOOK_KIFU_DATA_TABLE) {
        Node& end = TechniqueAdd(line.Moves(), line.type);
        const bool firstOfItsName = ends.try_emplace(line.type, &end).second;
        // The end node of the other opening becomes the child of this one, so play can cross over
        // with one move. Only names met earlier in the table can be linked.
        if (firstOfItsName && ends.contains(line.hasei)) end.child = ends.at(line.hasei);
    }
}

BookType BookManager::TechniqueFind(const Board& board) const {
    const Node* node = board.turns >= FIRST_NAMED_TURN ? Follow(board) : nullptr;
    return node ? node->bookType : BookType::NONE;
}

}  // namespace luminar
