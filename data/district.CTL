# District control file: CODE,NAME,COUNTRY PREFIX,SECOND COUNTRY PREFIX,LOCATOR
# The districts of the UK countries that count as district multipliers.
BD,Bedfordshire,G,,IO92
BK,Berkshire,G,,IO91
BS,Bristol,G,,IO81
BU,Buckinghamshire,G,,IO91
CB,Cambridgeshire,G,,JO02
CH,Cheshire,G,,IO83
CO,Cornwall,G,,IO70
CU,Cumbria,G,,IO84
DB,Derbyshire,G,,IO93
DV,Devon,G,,IO80
DO,Dorset,G,,IO80
DU,Durham,G,,IO94
EX,Essex,G,,JO01
ES,East Sussex,G,,JO00
EY,East Riding of Yorkshire,G,,IO93
GL,Gloucestershire,G,,IO81
GM,Greater Manchester,G,,IO83
HA,Hampshire,G,,IO91
HR,Herefordshire,G,,IO82
HT,Hertfordshire,G,,IO91
IW,Isle of Wight,G,,IO90
IS,Isles of Scilly,G,,IN69
KT,Kent,G,,JO01
LA,Lancashire,G,,IO83
LE,Leicestershire,G,,IO92
LI,Lincolnshire,G,,IO93
LO,Greater London,G,,IO91
MY,Merseyside,G,,IO83
NF,Norfolk,G,,JO02
NH,Northamptonshire,G,,IO92
NB,Northumberland,G,,IO95
NY,North Yorkshire,G,,IO94
NT,Nottinghamshire,G,,IO93
OX,Oxfordshire,G,,IO91
RU,Rutland,G,,IO92
SH,Shropshire,G,,IO82
SO,Somerset,G,,IO81
SY,South Yorkshire,G,,IO93
SF,Staffordshire,G,,IO82
SK,Suffolk,G,,JO02
SR,Surrey,G,,IO91
TW,Tyne and Wear,G,,IO94
WA,Warwickshire,G,,IO92
WM,West Midlands,G,,IO92
WS,West Sussex,G,,IO90
WI,Wiltshire,G,,IO91
WO,Worcestershire,G,,IO82
WY,West Yorkshire,G,,IO93
CW,Clwyd,GW,,IO83
DY,Dyfed,GW,,IO71
GT,Gwent,GW,,IO81
GN,Gwynedd,GW,,IO82
MG,Mid Glamorgan,GW,,IO81
PW,Powys,GW,,IO82
SG,South Glamorgan,GW,,IO81
WG,West Glamorgan,GW,,IO81
BO,Borders,GM,,IO85
CE,Central,GM,,IO76
DG,Dumfries and Galloway,GM,,IO85
FI,Fife,GM,,IO86
GR,Grampian,GM,,IO87
HI,Highland,GM,,IO77
LN,Lothian,GM,,IO85
OR,Orkney,GM,,IO88
SL,Shetland,GM,,IP90
SC,Strathclyde,GM,,IO75
TA,Tayside,GM,,IO86
WE,Western Isles,GM,,IO67
AM,Antrim,GI,,IO64
AH,Armagh,GI,,IO64
DN,Down,GI,,IO74
FM,Fermanagh,GI,,IO64
LY,Londonderry (Derry),GI,,IO64
TY,Tyrone,GI,,IO64
IM,Isle of Man,GD,,IO74
JE,Jersey,GJ,,IN89
GY,Guernsey,GU,,IN89
