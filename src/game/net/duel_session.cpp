#include "game/net/duel_session.h"

namespace game {

DuelSession::DuelSession(Endpoint& endpoint, std::string playerName, DuelOffer offer)
    : endpoint_(endpoint),
      out_(endpoint),
      handshake_(out_, std::move(playerName), std::move(offer)) {}

DuelSession::DuelSession(Endpoint& endpoint, std::string playerName, JoinerLevels levels)
    : endpoint_(endpoint),
      out_(endpoint),
      handshake_(out_, std::move(playerName), std::move(levels)) {}

DuelPhase DuelSession::phase() const {
  if (link_) return link_->ended() ? DuelPhase::Ended : DuelPhase::Playing;
  switch (handshake_.phase()) {
    case HandshakePhase::Connecting:
      return DuelPhase::Connecting;
    case HandshakePhase::WaitingForPlayer:
      return DuelPhase::WaitingForPlayer;
    case HandshakePhase::Talking:
      return DuelPhase::Handshaking;
    case HandshakePhase::FetchingLevel:
      return DuelPhase::FetchingLevel;
    case HandshakePhase::Agreed:  // the link starts at once
      return DuelPhase::Playing;
    case HandshakePhase::Ended:
      break;
  }
  return DuelPhase::Ended;
}

std::string DuelSession::message() const {
  return phase() == DuelPhase::Ended ? endMessage(end()) : handshake_.news();
}

std::string DuelSession::otherAddress() const {
  const std::optional<PeerId> peer = link_ ? link_->peer() : handshake_.peer();
  return peer ? endpoint_.addressOf(*peer) : std::string();
}

void DuelSession::leave() {
  if (link_)
    link_->leave();
  else
    handshake_.leave();
}

void DuelSession::finish() {
  if (link_)
    link_->finish();
  else
    handshake_.finish();
}

void DuelSession::update(std::int64_t now, ActionSet held) {
  tickRan_ = false;
  if (!link_) handshake_.frameAt(now);
  for (const NetEvent& event : endpoint_.service()) {
    if (phase() == DuelPhase::Ended) break;
    handle(event, now);
  }
  if (!link_) handshake_.checkDeadline();
  if (!link_ || link_->ended()) return;
  link_->update(now, held);
  tickRan_ = link_->tickRan();
}

void DuelSession::handle(const NetEvent& event, std::int64_t now) {
  switch (event.kind) {
    case NetEvent::Kind::Connected:
      // A host turns away a second player, during the match too.
      handshake_.connected(event.peer);
      return;
    case NetEvent::Kind::Disconnected:
      if (!link_)
        handshake_.disconnected(event.peer);
      else if (event.peer == link_->peer())
        link_->disconnected();
      return;
    case NetEvent::Kind::Received:
      if (const std::optional<Message> message = decodeMessage(event.packet))
        received(event.peer, *message, now);
      return;
  }
}

void DuelSession::received(PeerId peer, const Message& message, std::int64_t now) {
  if (link_) {
    if (peer == link_->peer()) link_->received(message, now);
    return;
  }
  handshake_.received(peer, message);
  if (handshake_.phase() == HandshakePhase::Agreed) startLink(now);
}

void DuelSession::startLink(std::int64_t now) {
  link_.emplace(out_, *handshake_.peer(), player(), handshake_.start(), handshake_.otherName(),
                now);
  link_->onConfirmed = [this](const NetMatch& before, ActionSet input, const NetMatch& after) {
    if (onConfirmed) onConfirmed(before, input, after);
  };
}

}  // namespace game
