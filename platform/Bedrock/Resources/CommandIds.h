#pragma once

#include "Bedrock/Resources/CoreId.h"

/// Every command id that the code names, in ascending order. Their texts are in resources/strings.
namespace tlv::Cmd {

inline constexpr CoreId None{0};
inline constexpr CoreId EditSketch{1055};
inline constexpr CoreId EditType{1105};
inline constexpr CoreId Modify{32776};
inline constexpr CoreId Delete{32778};
inline constexpr CoreId Cancel{32793};
inline constexpr CoreId ModifySelection{32911};
inline constexpr CoreId NewFamily{32983};
inline constexpr CoreId NewConceptualMass{32986};
inline constexpr CoreId Redo{33031};
inline constexpr CoreId Undo{33032};
inline constexpr CoreId EditFamily{33125};
inline constexpr CoreId ActivateView{33181};
inline constexpr CoreId RotateBox{33335};
inline constexpr CoreId NewTitleBlock{33140};
inline constexpr CoreId NewProject{33179};
inline constexpr CoreId NewFromTemplate[]{CoreId(33214), CoreId(33215), CoreId(33216), CoreId(33217), CoreId(33219)};
inline constexpr CoreId NewAnnotationSymbol{33339};
inline constexpr CoreId DynamicZoom{33411};
inline constexpr CoreId DynamicRotate{33412};
inline constexpr CoreId NewDetailComponent{33427};
inline constexpr CoreId DynamicPan{33444};
inline constexpr CoreId NewProfile{33653};
inline constexpr CoreId StartPage{35364};
inline constexpr CoreId OpenFamily{35365};
inline constexpr CoreId NewFromRecentTemplate{35366};
inline constexpr CoreId RepeatLastCommand{35711};
inline constexpr CoreId RecentCommand1{35712};
inline constexpr CoreId RecentCommand2{35713};
inline constexpr CoreId RecentCommand3{35714};
inline constexpr CoreId RecentCommand4{35715};
inline constexpr CoreId RecentCommand5{35716};
inline constexpr CoreId OpenSampleFiles{35815};
inline constexpr CoreId ExtractPartSummary{35821};
inline constexpr CoreId ExtractProjectSummary{35822};
inline constexpr CoreId SaveAsTemplate{49783};
inline constexpr CoreId OpenProject{51800};
inline constexpr CoreId FileNew{57600};
inline constexpr CoreId OpenTalvoFile{57601};
inline constexpr CoreId FileClose{57602};
inline constexpr CoreId Save{57603};
inline constexpr CoreId SaveAs{57604};
inline constexpr CoreId RecentFile1{57616};
inline constexpr CoreId EditUndo{57643};
inline constexpr CoreId EditRedo{57644};
inline constexpr CoreId Exit{57665};
inline constexpr CoreId CloseView{60100};
inline constexpr CoreId SelectLinks{60400};
inline constexpr CoreId SelectUnderlay{60401};
inline constexpr CoreId SelectPinned{60402};
inline constexpr CoreId SelectByFace{60403};
inline constexpr CoreId DragOnSelection{60404};
inline constexpr CoreId PlaceViewOnSheet{60410};

} // namespace tlv::Cmd
