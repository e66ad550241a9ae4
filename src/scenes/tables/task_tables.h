// The mission catalogue, the day script and the fans' names.
#pragma once

#include "game/core/task_data.h"
#include "scenes/tables/table_entry.h"

namespace korva {

class TaskController;

std::vector<TaskData> ReadMissions(const TableEntry& table);
std::vector<DayData> ReadDays(const TableEntry& table);

void LoadTaskTables(TaskController& tasks);

}  // namespace korva
