#pragma once

#include <string_view>

class RoleEntity;
struct Figure;

/// Gives a soldier, whose overhead widgets are there already, all its feedbacks and sounds.
void AddSoldierFeedbacks(RoleEntity& soldier, const Figure& figure, std::string_view shotSound);
