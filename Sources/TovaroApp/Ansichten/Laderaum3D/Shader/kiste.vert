// The pieces: one instance per box of the unit cube. Boxes are only scaled and moved, never turned, so a
// face keeps its normal and its light is the same at all its corners: it is computed here, once per corner,
// instead of per pixel. The instance colour arrives in linear light; the result goes out as a screen colour.
VARYING vec3 farbe;
VARYING vec3 ort;
VARYING vec3 flaeche;

void MAIN()
{
    float licht = umgebung + staerke * max(dot(NORMAL, -lichtRichtung), 0.0);
    vec3 linear = INSTANCE_COLOR.rgb * licht + leuchten;
    farbe = pow(clamp(linear, 0.0, 1.0), vec3(1.0 / 2.2));
    ort = VERTEX;
    flaeche = abs(NORMAL);
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
