/*
 * Advances the listed nodes, then drops the idle ones; scheduled_ keeps a node from being listed
 * twice.
 */
#include "engine/Scheduler.h"

#include "engine/Node.h"

namespace engine {

void Scheduler::add(Node& node) {
  if (node.scheduled_) return;
  node.scheduled_ = true;
  nodes_.push_back(node.shared_from_this());
}

void Scheduler::advance(double seconds) {
  for (const auto& node : nodes_) {
    node->timers_.admitNewRuns();
    node->actions_.admitNewRuns();
  }
  // By index, because callbacks add nodes.
  const std::size_t count = nodes_.size();
  for (const auto timeline : {&Node::timers_, &Node::actions_}) {
    for (std::size_t i = 0; i < count; ++i) {
      Node& node = *nodes_[i];
      if (node.running_) (node.*timeline).advance(node, seconds);
    }
  }
  std::erase_if(nodes_, [](const auto& node) {
    // Clearing the flag along with the entry lets add() list the node again.
    node->scheduled_ = node->running_ && !(node->timers_.empty() && node->actions_.empty());
    return !node->scheduled_;
  });
}

}  // namespace engine
