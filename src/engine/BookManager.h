#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>

#include "engine/BookType.h"
#include "engine/Grid.h"

namespace luminar {

class Board;
class Random;

/// A tree of opening lines, all starting with F5. Filled from a book file it gives the computer its first moves;
/// filled with the named lines it tells which opening is being played.
class BookManager {
public:
    using BookType = luminar::BookType;

    /// The book answers only while fewer turns than this have been played.
    static constexpr int BOOK_LENGTH = 10;

    BookManager() = default;
    BookManager(const BookManager&) = delete;
    BookManager& operator=(const BookManager&) = delete;

    /// The game's own book for the side that plays `color`, read on first use.
    static std::shared_ptr<const BookManager> Shared(GridState color);
    /// The tree of named openings, built on first use.
    static const BookManager& Named();

    /// Reads a book file: a byte per move (column and row from 1, a nibble each), and a 0 after each line.
    void SetBook(std::span<const std::uint8_t> data);
    void Add(std::span<const int> book) { TechniqueAdd(book, BookType::NONE); }
    /// One of the book's continuations of the game, drawn at random.
    std::optional<int> Find(const Board& board, Random& random) const;
    bool IsBook(const Board& board) const { return Follow(board) != nullptr; }

    void TechniqueInitBookData();
    /// The opening that the game has reached; none is named before the third move.
    BookType TechniqueFind(const Board& board) const;

private:
    struct Node {
        int pos;
        BookType bookType = BookType::NONE;
        Node* child = nullptr;
        Node* sibling = nullptr;
    };

    Node& TechniqueAdd(std::span<const int> book, BookType bookType);
    const Node* Follow(const Board& board) const;
    static int GetNextMove(const Node& node, Random& random);

    /// Owns every node, the root first: where one opening transposes into another, a node has two parents.
    std::deque<Node> nodes;
};

}  // namespace luminar
