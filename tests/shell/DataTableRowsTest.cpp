/*
 * Checks where DataTableRows takes its rows from: the table in the registered data-table
 * component, or a source function set in its place. One test leads a small row class through the
 * states in order, from no component and no table to a filled table, then a source, then the
 * source removed. The component pointer and the source are static and outlast the test, so both
 * are cleared at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/DataRowBase.h"
#include "engine/app/DataTableComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/GameEntryBase.h"
#include "shell/DataTableRows.h"

namespace Vorn::Main {
namespace {

// A row class the data-table component can hold: "<id>\t<name>".
struct NamedRow : engine::DataRowBase {
  int id = 0;
  std::string name;
  int Id() const override { return id; }
  bool ParseDataRow(const std::string& text, const std::any&) override {
    auto tab = text.find('\t');
    // A line without a tab is refused; "2\ttwo" gives id 2 and name "two".
    if (tab == std::string::npos) return false;
    id = std::stoi(text.substr(0, tab));
    name = text.substr(tab + 1);
    return true;
  }
  // The binary form is refused, as the test feeds text only.
  bool ParseDataRow(const std::vector<uint8_t>&, int, int, const std::any&) override { return false; }
};

TEST(DataTableRowsTest, RowsComeFromTheDataTableComponentUnlessASourceIsSet) {
  engine::Engine eng;
  GameEntryBase::ClearRegistry();
  EXPECT_EQ(DataTableRows<NamedRow>::Get(1), nullptr) << "no component yet";
  auto* tables = engine::GameObject::Create("Tables")->AddComponent<engine::DataTableComponent>();
  GameEntryBase::DataTable = tables;
  EXPECT_TRUE(DataTableRows<NamedRow>::All().empty()) << "no table yet";
  ASSERT_TRUE(tables->ParseData(tables->CreateDataTable<NamedRow>(), std::string("2\ttwo\n1\tone\n")));
  ASSERT_NE(DataTableRows<NamedRow>::Get(1), nullptr);
  EXPECT_EQ(DataTableRows<NamedRow>::Get(1)->name, "one");
  EXPECT_EQ(DataTableRows<NamedRow>::Get(3), nullptr);
  ASSERT_EQ(DataTableRows<NamedRow>::All().size(), 2u);
  EXPECT_EQ(DataTableRows<NamedRow>::All()[0]->name, "two") << "file order";

  NamedRow other;
  other.id = 1;
  other.name = "elsewhere";
  DataTableRows<NamedRow>::SetSource([&] { return std::vector<NamedRow*>{&other}; });
  EXPECT_EQ(DataTableRows<NamedRow>::Get(1)->name, "elsewhere");
  EXPECT_EQ(DataTableRows<NamedRow>::Get(2), nullptr);
  // A null source hands lookups back to the component: id 2, which the source did not have, is
  // found again.
  DataTableRows<NamedRow>::SetSource(nullptr);
  EXPECT_EQ(DataTableRows<NamedRow>::Get(2)->name, "two");
  GameEntryBase::ClearRegistry();
}

}  // namespace
}  // namespace Vorn::Main
