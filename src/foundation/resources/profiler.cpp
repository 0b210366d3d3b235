/*
 * Adds up elapsed time for a tree of nodes. Start and Stop act on one node, so a parent's total is
 * not the sum of its children's. Reset and ToString walk the whole subtree.
 */
#include "foundation/resources/profiler.h"

#include <utility>

#include "engine/core/error.h"

namespace glamlet::ResourceFramework {
namespace {

template <class Unit>
double In(std::chrono::steady_clock::duration time) {
  return std::chrono::duration<double, typename Unit::period>(time).count();
}

}  // namespace

Profiler& Profiler::CreateChild(std::string name) {
  // A std::list keeps this reference valid when further children are added.
  return m_children.emplace_back(Profiler(std::move(name), m_Level + 1));
}

void Profiler::Start() { m_Timestamp = Clock::now(); }

void Profiler::Stop() {
  if (!m_Timestamp) throw Error("Profiler Stop error, repeat stop, name: {}", m_Name);
  // Emptying the timestamp is what makes a second Stop throw instead of counting the same span
  // twice.
  m_Time += Clock::now() - *std::exchange(m_Timestamp, std::nullopt);
  ++m_Count;
}

void Profiler::Reset() {
  m_Timestamp.reset();
  m_Time = {};
  m_Count = 0;
  for (Profiler& child : m_children) child.Reset();
}

void Profiler::Restart() {
  Reset();
  Start();
}

std::string Profiler::ToString() const {
  std::string text = "\n";
  // A node at level 2 gets "|  |--" before its name, and the root gets nothing.
  for (int level = 1; level <= m_Level; ++level) text += level < m_Level ? "|  " : "|--";
  text += m_Name;
  if (m_Count > 0) {
    text += fmt::format(" [Count: {}, Time: {:.2f}毫秒    {:.2f}秒    {:.4f}分]", m_Count,
                        In<std::chrono::milliseconds>(m_Time), In<std::chrono::seconds>(m_Time),
                        In<std::chrono::minutes>(m_Time));
  }
  for (const Profiler& child : m_children) text += child.ToString();
  return text;
}

}  // namespace glamlet::ResourceFramework
