#pragma once
// The pack's own window messages and the globals of their protocol.
//
// The family lives in 0xA000..0xA464, a range the platform never uses. Every
// message travels in the platform's TMessage record; WParam carries a group
// index wherever a manager addresses a group of controls (the skin manager
// always sends group 0). Handlers test the ranges before single numbers.
#include <cstdint>
#include <string_view>

#include "platform/base/Types.h"

namespace velmora {

class TBitmap;

// Query message: asks a control for its style object.
constexpr uint32_t QM_QUERYSTYLE = 0xA000;

// Skin messages (skin manager, form skin provider, controls).
constexpr uint32_t QM_SETBGCHANGED = 0xA401;
constexpr uint32_t QM_SKINCHANGED = 0xA402;
constexpr uint32_t QM_SKINREMOVED = 0xA403;
constexpr uint32_t QM_SKINCHANGING = 0xA404;
constexpr uint32_t QM_GETPROVIDER = 0xA406;
constexpr uint32_t QM_REPAINT = 0xA407;
constexpr uint32_t QM_GETCACHE = 0xA408;
constexpr uint32_t QM_SECTIONCHANGED = 0xA409;
constexpr uint32_t QM_PARENTBGCHANGED = 0xA40A;
constexpr uint32_t QM_POSCHANGED = 0xA40B;

// Editors-manager messages: understood only by editor style objects.
constexpr uint32_t QM_EM_SOFTCONTROLS = 0xA415;
constexpr uint32_t QM_EM_PAINTCOLOR = 0xA41F;
constexpr uint32_t QM_EM_BORDERTOPCOLOR = 0xA421;
constexpr uint32_t QM_EM_BORDERBOTTOMCOLOR = 0xA422;
constexpr uint32_t QM_EM_PAINTBEVEL = 0xA423;
constexpr uint32_t QM_EM_SELCOLOR = 0xA424;
constexpr uint32_t QM_EM_SELBORDERWIDTH = 0xA425;
constexpr uint32_t QM_EM_SELBORDERBEVEL = 0xA426;
constexpr uint32_t QM_EM_SHADOWENABLED = 0xA429;
constexpr uint32_t QM_EM_SHADOWCOLOR = 0xA42A;
constexpr uint32_t QM_EM_SHADOWTRANSPARENCY = 0xA42B;
constexpr uint32_t QM_EM_SHADOWOFFSET = 0xA42C;
constexpr uint32_t QM_EM_SHADOWBLUR = 0xA42D;
constexpr uint32_t QM_EM_SHADOWREFRESH = 0xA42E;
constexpr uint32_t QM_EM_ASSIGN = 0xA432;

// Controls-manager messages: understood only by paint style objects.
constexpr uint32_t QM_CM_SOFTCONTROLS = 0xA433;
constexpr uint32_t QM_CM_PAINTCOLOR = 0xA43D;
constexpr uint32_t QM_CM_BACKGROUND = 0xA447;
constexpr uint32_t QM_CM_SHADOWENABLED = 0xA451;
constexpr uint32_t QM_CM_SHADOWCOLOR = 0xA452;
constexpr uint32_t QM_CM_SHADOWTRANSPARENCY = 0xA453;
constexpr uint32_t QM_CM_SHADOWOFFSET = 0xA454;
constexpr uint32_t QM_CM_SHADOWBLUR = 0xA455;
constexpr uint32_t QM_CM_SHADOWREFRESH = 0xA456;
constexpr uint32_t QM_CM_ASSIGN = 0xA464;

// The ranges of the family, inclusive at both ends.
struct TqMessageRange {
  uint32_t First;
  uint32_t Last;
  constexpr bool Contains(uint32_t msg) const noexcept { return msg >= First && msg <= Last; }
};

constexpr TqMessageRange QM_QUERY_RANGE{0xA000, 0xA000};
constexpr TqMessageRange QM_SKIN_RANGE{0xA401, 0xA414};
constexpr TqMessageRange QM_EM_RANGE{0xA415, 0xA432};
constexpr TqMessageRange QM_CM_RANGE{0xA433, 0xA464};
// The whole block reserved for the pack (the platform stays out of it).
constexpr TqMessageRange QM_RESERVED_RANGE{0xA000, 0xA464};

// True for every number of the family (the query message and the three ranges).
constexpr bool IsPackMessage(uint32_t msg) noexcept {
  return QM_QUERY_RANGE.Contains(msg) || QM_SKIN_RANGE.Contains(msg) || QM_EM_RANGE.Contains(msg) ||
         QM_CM_RANGE.Contains(msg);
}

// Style kinds answered in WParam of QM_QUERYSTYLE.
constexpr int qskNone = 0;
constexpr int qskPlain = 1;  // generic, paint, editor and passive paint styles
constexpr int qskPassiveBackground = 12;
constexpr int qskActiveBackground = 13;
constexpr int qskCustom = 14;
constexpr int qskFull = 15;  // TqLook
constexpr int qskHotPaint = -2;

// Group that passive paint and passive-background style objects accept from any manager.
constexpr int QM_WILDCARD_GROUP = 21;

// The name of a message of the family ("QM_SKINCHANGED"); empty for any other number.
std::string_view MessageName(uint32_t msg) noexcept;

// A parent's published background, answered to QM_GETCACHE. Bmp is the
// parent's cache bitmap (not owned); X, Y is the asking child's offset in it.
struct TqCacheInfo {
  TBitmap* Bmp = nullptr;
  int X = 0;
  int Y = 0;
  bool Ready = false;
};

// True from the start of a skin switch until the first QM_SKINCHANGED a style
// object handles; while set, QM_SETBGCHANGED and the manager messages leave
// BGChanged alone.
extern bool SkinUpdating;

// Written by whoever answers QM_GETCACHE, read by the asker right after the
// synchronous send: valid only until the next send.
extern TqCacheInfo ParentCache;

// Upper-case name of the section that QM_SECTIONCHANGED concerns.
extern String ChangedSection;

}  // namespace velmora
