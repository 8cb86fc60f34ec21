#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/tables/ListExtensions.h"

/// The rows of one configuration table, in the file's order.
template <class Row>
struct Table {
    const char* name = "";  ///< The file's name without ".csv".
    std::vector<Row> Data{};

    /// Null when no row has this id.
    const Row* Get(int id) const { return ListExtensions::Get(Data, id); }

    /// For a row that has to exist.
    const Row& At(int id) const {
        if (const Row* row = Get(id)) return *row;
        throw std::out_of_range(std::string(name) + ".csv has no row with id " + std::to_string(id));
    }

    int Count() const { return ListExtensions::Length(Data); }

    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }
};
