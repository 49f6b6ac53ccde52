/*
 * Gives exchange tests their input: a fixture with the sample house in an open document and a
 * scratch folder, and two small files as text, one IFC and one STEP. The fixture's members are
 * built in order and destroyed in reverse, so the house finds its document open and the folder
 * outlasts the document. In the STEP text each loop runs anticlockwise seen from outside the
 * solid, to agree with its plane's normal: points #1, #3, #2 turn from y to x, which gives (0, 0,
 * -1). Keep the two in step when changing a face.
 */
#pragma once

// Small exchange files that tests write for themselves, and the house to export.

#include "Bedrock/Hooks/UIIFun.h"
#include "Samples/SampleHouse.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace tlv {

/// The sample house in a document, a scratch folder, and what the model layer told the user.
class HouseExchangeTest : public ::testing::Test {
protected:
    // The list is static and so outlives each test; without this a test would see the messages of
    // the one before it.
    HouseExchangeTest() { told.clear(); }

    ScratchFolder folder;
    TestDocument document;
    // Built from `document`, so it must stay declared after it.
    const SampleHouse house = buildSampleHouse(*document);
    // Static so that the lambda below can reach it without a capture.
    static inline Arr<AString> told;
    // Declared last, so it goes in once the house is built: messages raised while building do not
    // land in `told`.
    const UIIFunInstallation<void(const AString&)> tell{UIHook::reportCExceptionMessage,
                                                        [](const AString& text) { told.push_back(text); }};
};

} // namespace tlv

namespace tlv::fixtures {

/// A wall 4 m by 0.2 m by 2.5 m, written in millimetres; a proxy object of the same shape; a room, which is left out.
inline std::string smallIfc(const std::string& schema = "IFC2X3")
{
    // The profile #53 is centred on #56, so 4000 by 200 about (2000, 100) spans x from 0 to 4000
    // and y from 0 to 200, and #52 extrudes it 2500 along z. The unit #11 makes these millimetres.
    // Wall #40, room #60 and proxy #70 share placement #41 and shape #50, so all three lie in the
    // same place, and #80 puts them in the site. The schema's name is spliced in unchanged between
    // two raw strings, and the entities stay the same whatever it is.
    return R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');
FILE_NAME('small.ifc','2024-01-01T00:00:00',(''),(''),'','','');
FILE_SCHEMA((')" +
           schema +
           R"('));
ENDSEC;
DATA;
#1=IFCPROJECT('0YvctVUKr0kugbFTf53O9L',#2,'Small',$,$,$,$,(#20),#10);
#2=IFCOWNERHISTORY(#3,#4,$,.ADDED.,$,$,$,0);
#3=IFCPERSONANDORGANIZATION(#5,#6,$);
#4=IFCAPPLICATION(#6,'1','a','a');
#5=IFCPERSON($,$,'a',$,$,$,$,$);
#6=IFCORGANIZATION($,'o',$,$,$);
#10=IFCUNITASSIGNMENT((#11));
#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#21,$);
#21=IFCAXIS2PLACEMENT3D(#22,$,$);
#22=IFCCARTESIANPOINT((0.,0.,0.));
#23=IFCDIRECTION((0.,0.,1.));
#24=IFCDIRECTION((1.,0.,0.));
#30=IFCSITE('2hxMPa4bP4LuVSX4Ejq5ZI',#2,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);
#31=IFCLOCALPLACEMENT($,#21);
#32=IFCRELAGGREGATES('1AuzvJfJz0YQ8jVe4fS3nA',#2,$,$,#1,(#30));
#40=IFCWALLSTANDARDCASE('3vB2YO$MX4xv5uCqZZG05x',#2,'FrontWall',$,$,#41,#50,$);
#41=IFCLOCALPLACEMENT(#31,#21);
#50=IFCPRODUCTDEFINITIONSHAPE($,$,(#51));
#51=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#52));
#52=IFCEXTRUDEDAREASOLID(#53,#55,#23,2500.);
#53=IFCRECTANGLEPROFILEDEF(.AREA.,$,#54,4000.,200.);
#54=IFCAXIS2PLACEMENT2D(#56,$);
#56=IFCCARTESIANPOINT((2000.,100.));
#55=IFCAXIS2PLACEMENT3D(#22,#23,#24);
#60=IFCSPACE('0BTBFw6f90Nfh9rP1dlXrb',#2,'Room',$,$,#41,#50,$,.ELEMENT.,.INTERNAL.,$);
#70=IFCBUILDINGELEMENTPROXY('1kTvXnbbzCWw8lcMd1dR4o',#2,'Thing',$,$,#41,#50,$,$);
#80=IFCRELCONTAINEDINSPATIALSTRUCTURE('2Z8ZW$Tq51Kg4cB6aq3OZg',#2,$,$,(#40,#60,#70),#30);
ENDSEC;
END-ISO-10303-21;
)";
}

/// A tetrahedron of faceted faces with 1000 mm edges along the axes.
inline constexpr const char* smallStep = R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION(('tetrahedron'),'2;1');
FILE_NAME('tet.step','2024-01-01T00:00:00',(''),(''),'','','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));
ENDSEC;
DATA;
#1=CARTESIAN_POINT('',(0.,0.,0.));
#2=CARTESIAN_POINT('',(1000.,0.,0.));
#3=CARTESIAN_POINT('',(0.,1000.,0.));
#4=CARTESIAN_POINT('',(0.,0.,1000.));
#11=POLY_LOOP('',(#1,#3,#2));
#12=POLY_LOOP('',(#1,#2,#4));
#13=POLY_LOOP('',(#2,#3,#4));
#14=POLY_LOOP('',(#3,#1,#4));
#21=FACE_OUTER_BOUND('',#11,.T.);
#22=FACE_OUTER_BOUND('',#12,.T.);
#23=FACE_OUTER_BOUND('',#13,.T.);
#24=FACE_OUTER_BOUND('',#14,.T.);
#31=FACE_SURFACE('',(#21),#81,.T.);
#32=FACE_SURFACE('',(#22),#82,.T.);
#33=FACE_SURFACE('',(#23),#83,.T.);
#34=FACE_SURFACE('',(#24),#84,.T.);
#81=PLANE('',#85);
#82=PLANE('',#86);
#83=PLANE('',#87);
#84=PLANE('',#88);
#85=AXIS2_PLACEMENT_3D('',#1,#91,#95);
#86=AXIS2_PLACEMENT_3D('',#1,#92,#95);
#87=AXIS2_PLACEMENT_3D('',#2,#93,#96);
#88=AXIS2_PLACEMENT_3D('',#1,#94,#97);
#91=DIRECTION('',(0.,0.,-1.));
#92=DIRECTION('',(0.,-1.,0.));
#93=DIRECTION('',(0.577350269,0.577350269,0.577350269));
#94=DIRECTION('',(-1.,0.,0.));
#95=DIRECTION('',(1.,0.,0.));
#96=DIRECTION('',(-0.707106781,0.707106781,0.));
#97=DIRECTION('',(0.,1.,0.));
#40=CLOSED_SHELL('',(#31,#32,#33,#34));
#41=FACETED_BREP('',#40);
#50=AXIS2_PLACEMENT_3D('',#1,$,$);
#51=FACETED_BREP_SHAPE_REPRESENTATION('',(#41,#50),#60);
#60=(GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#61)) GLOBAL_UNIT_ASSIGNED_CONTEXT((#62,#63,#64)) REPRESENTATION_CONTEXT('',''));
#61=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#62,'','');
#62=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.));
#63=(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.));
#64=(NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT());
#70=APPLICATION_CONTEXT('automotive design');
#71=PRODUCT_CONTEXT('',#70,'mechanical');
#72=PRODUCT('tet','tet','',(#71));
#73=PRODUCT_DEFINITION_FORMATION('','',#72);
#74=PRODUCT_DEFINITION_CONTEXT('part definition',#70,'design');
#75=PRODUCT_DEFINITION('design','',#73,#74);
#76=PRODUCT_DEFINITION_SHAPE('','',#75);
#77=SHAPE_DEFINITION_REPRESENTATION(#76,#51);
ENDSEC;
END-ISO-10303-21;
)";

} // namespace tlv::fixtures
