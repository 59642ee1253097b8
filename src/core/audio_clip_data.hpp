// The sound catalogue: every named sound slot the game plays, each filled with a recipe from
// assets/data/audio_clip_data.yaml. A slot without a recipe yet is left out of that file and plays nothing
// (the log names it), so a level never falls back on some default beep. Slot names are the ones the code and
// the level templates use; each gets its English meaning here.
#pragma once
#include <memory>
#include <span>

#include "engine/audio/audio_clip_ref.hpp"

struct AudioClipData {
  AudioClipData();

  // Music and interface: the screens.
  eng::AudioClipRef audioMusicMain;        // home screen music
  eng::AudioClipRef audioMusicGameplay;    // gameplay music
  eng::AudioClipRef audioMusicSpin;        // prize-wheel music
  eng::AudioClipRef clickButtonAudioClip;  // a button press

  // The monster, the rewards, the coins and the prize wheels.
  eng::AudioClipRef quaiVatNhaiThitAudioClip;               // the monster chewing meat
  eng::AudioClipRef tiengQuaiVatOAudioClip;                 // the monster's delighted "ooh"
  eng::AudioClipRef tiengThitRoiRaTuNguoiAudioClip;         // meat falling out of a body
  eng::AudioClipRef tiengDauLauBayLanLuotLenTrenAudioClip;  // skulls flying up one after another
  eng::AudioClipRef tiengKhiMuaSkinThanhCongAudioClip;      // a skin bought
  eng::AudioClipRef tiengBanPhaoGiayAudioClip;              // a paper confetti popper
  eng::AudioClipRef chucMungKhiUnlockSkinNewAudioClip;      // fanfare for a new skin
  eng::AudioClipRef goldBayLenAudioClip;                    // gold flying up
  eng::AudioClipRef goldBayRaAudioClip;                     // gold bursting out
  eng::AudioClipRef iconSpinXuatHienAudioClip;              // a wheel prize appearing
  eng::AudioClipRef chuyenQuaRewardSpinAudioClip;           // the won prize moving to the middle
  eng::AudioClipRef spinTickAudioClip;                      // the wheel's tick

  // The levels' sounds, roughly in the order of the levels that first use them.
  eng::AudioClipRef roBotPhatRaAmThanhKhiDiChuyenAudioClip;  // the robot bleeping as it moves
  eng::AudioClipRef nhanVatDiLaiAudioClip;                   // a character walking about
  eng::AudioClipRef tuSachDoVaDapAudioClip;                  // a bookcase falling and crushing
  eng::AudioClipRef robotDiChuyenTheoBuocChanAudioClip;      // the robot's footsteps
  eng::AudioClipRef tuKeuCoKetKhiDoAudioClip;                // a cabinet creaking as it tips
  eng::AudioClipRef blaBlaAudioClip;                         // blah-blah chatter
  eng::AudioClipRef ngheDienThoaiAudioClip;                  // talking on the phone
  eng::AudioClipRef tuoiCayAudioClip;                        // watering plants
  eng::AudioClipRef tucGianAudioClip;                        // an angry huff
  eng::AudioClipRef lanCanBiVoAudioClip;                     // a railing breaking
  eng::AudioClipRef sutBongAudioClip;                        // a ball kicked
  eng::AudioClipRef nhanVatNuCuoiAudioClip;                  // a woman laughing
  eng::AudioClipRef nhanVatHetKhiBiCaSauCapAudioClip;        // a shriek as the crocodile bites
  eng::AudioClipRef coiPhatRaTiengToAudioClip;               // a horn blaring
  eng::AudioClipRef nhanVatNamCuoiAudioClip;                 // a man laughing
  eng::AudioClipRef anTaoAudioClip;                          // eating an apple
  eng::AudioClipRef nemVoChuoiBayXuongDatAudioClip;          // a banana peel thrown to the ground
  eng::AudioClipRef laHetKhiTruotNgaAudioClip;               // a scream on slipping over
  eng::AudioClipRef huytSaoDaiAudioClip;                     // a long whistle
  eng::AudioClipRef xoNuocRoiXuongDatAudioClip;              // a water bucket falling to the ground
  eng::AudioClipRef doVatRoiTuCaoXuongAudioClip;             // a thing falling from high up
  eng::AudioClipRef ketSatRoiXuongDapDatAudioClip;           // a safe slamming into the ground
  eng::AudioClipRef roiXuongNuocAudioClip;                   // falling into water
  eng::AudioClipRef sacNuocAudioClip;                        // choking on water
  eng::AudioClipRef keoCaNhoLenAudioClip;                    // reeling a small fish up
  eng::AudioClipRef giatDienAudioClip;                       // an electric shock
  eng::AudioClipRef laHetKhiBiGiatDienAudioClip;             // a scream on being shocked
  eng::AudioClipRef nhanVatRoiChamDatAudioClip;              // a character dropping onto the ground
  eng::AudioClipRef ngayNguAudioClip;                        // snoring
  eng::AudioClipRef socNhayTaiChoAudioClip;                  // a squirrel hopping on the spot
  eng::AudioClipRef socNhayDiAudioClip;                      // a squirrel hopping away
  eng::AudioClipRef cayDoTuTuAudioClip;                      // a tree slowly toppling
  eng::AudioClipRef biDamXuyenQuaNguoiAudioClip;             // being run through
  eng::AudioClipRef keoCuaVaoNhanVatAudioClip;               // a saw drawn into a character
  eng::AudioClipRef beCaBiVoAudioClip;                       // a fish tank breaking
  eng::AudioClipRef nuocChayRaSanNhaAudioClip;               // water running over the floor
  eng::AudioClipRef electricAudioClip;                       // electric crackle
  eng::AudioClipRef hoangHotKhiThayBayOngAudioClip;          // panic at the sight of a bee swarm
  eng::AudioClipRef tiengBayOngAudioClip;                    // a bee swarm buzzing
  eng::AudioClipRef laHetKhiBiOngDotAudioClip;               // a scream on being stung by bees
  eng::AudioClipRef boKeuTruocKhiChayDenHucAudioClip;        // the bull bellowing before its charge
  eng::AudioClipRef doSonLenNguoiAudioClip;                  // paint poured over a person
  eng::AudioClipRef boChayTrenCoToiHucNhanVatAudioClip;      // the bull charging over the grass
  eng::AudioClipRef boHucTrungNguoiAudioClip;                // the bull butting a person
  eng::AudioClipRef nhanVatChamDatAudioClip;                 // a character landing on the ground
  eng::AudioClipRef dauBungAudioClip;                        // a stomach ache
  eng::AudioClipRef thoPhaoKhiDuocDiVeSinhAudioClip;         // a sigh of relief on the toilet
  eng::AudioClipRef nhanVatCamLuocHatAudioClip;              // a character singing into a comb
  eng::AudioClipRef hetKhiBiTruotNgaAudioClip;               // a cry on slipping over
  eng::AudioClipRef diVeSinhXongDungDayAudioClip;            // getting up after the toilet
  eng::AudioClipRef nhanVatNamNgaDapXuongDatAudioClip;       // a man falling flat on the ground
  eng::AudioClipRef hetKhiBiRanCanAudioClip;                 // a cry on being bitten by a snake
  eng::AudioClipRef luaChayVaDotAudioClip;                   // fire catching and burning
  eng::AudioClipRef phanhXeAudioClip;                        // brakes screeching
  eng::AudioClipRef xeDiChuyenAudioClip;                     // a vehicle driving
  eng::AudioClipRef gachDapVaoDauAudioClip;                  // a brick hitting a head
  eng::AudioClipRef lanDuoiNuocAudioClip;                    // diving underwater
  eng::AudioClipRef caMapCanAudioClip;                       // the shark biting
  eng::AudioClipRef caNhoCanLienTucAudioClip;                // small fish nibbling away
  eng::AudioClipRef nhanVatNuKhoHieuAudioClip;               // a woman puzzled
  eng::AudioClipRef duaChiaKhoaChoNhanVatAudioClip;          // handing a character the key
  eng::AudioClipRef gioThoiGiuaTroiDongCoDonAudioClip;       // a lonely winter wind
  eng::AudioClipRef tiengGoCuaBangTayAudioClip;              // knocking on a door
  eng::AudioClipRef tiengDapCuaBangRuuAudioClip;             // smashing at a door
  eng::AudioClipRef cuDamBocAudioClip;                       // a boxing punch
  eng::AudioClipRef thoDocAudioClip;                         // panting
  eng::AudioClipRef mocTreoDamXuyenQuaNguoiAudioClip;        // a hanging hook running through a person
  eng::AudioClipRef donLucDamManh1PhatAudioClip;             // winding up one mighty punch
  eng::AudioClipRef powerUpAudioClip;                        // powering up
  eng::AudioClipRef truotVanAudioClip;                       // skateboard rolling
  eng::AudioClipRef coVuKhiBayQuaAudioClip;                  // cheering as he flies past
  eng::AudioClipRef huytSaoVanTruotAudioClip;                // the skater whistling
  eng::AudioClipRef laHetKhiVapNgaAudioClip;                 // a scream on tripping over
  eng::AudioClipRef tiengPhaoNoOXaAudioClip;                 // a firecracker bursting far off
  eng::AudioClipRef choSua1TiengAudioClip;                   // a dog barking once
  eng::AudioClipRef
      choThoBangMiengKhiChayDiThaQuaPhaoVeAudioClip;          // the dog panting as it fetches the firecracker
  eng::AudioClipRef uongNuocAudioClip;                        // drinking water
  eng::AudioClipRef phaoNoOGanAudioClip;                      // a firecracker bursting close by
  eng::AudioClipRef nhacTrongBarAudioClip;                    // music in the bar
  eng::AudioClipRef rotNuocAudioClip;                         // pouring a drink
  eng::AudioClipRef tiengDan1AudioClip;                       // gunshot 1
  eng::AudioClipRef tiengDan2AudioClip;                       // gunshot 2
  eng::AudioClipRef tiengDan3AudioClip;                       // gunshot 3
  eng::AudioClipRef tiengDan4AudioClip;                       // gunshot 4
  eng::AudioClipRef tiengDan5AudioClip;                       // gunshot 5
  eng::AudioClipRef namTucGianAudioClip;                      // a man fuming
  eng::AudioClipRef hoangSoAudioClip;                         // terror
  eng::AudioClipRef damChanManhXuongDatAudioClip;             // a hard stamp on the ground
  eng::AudioClipRef giamChanNheAudioClip;                     // a light step
  eng::AudioClipRef thaKhoBauVaoBaloAudioClip;                // treasure dropped into a backpack
  eng::AudioClipRef khoacAoAudioClip;                         // putting on a coat
  eng::AudioClipRef quaiVatCanAudioClip;                      // a monster biting
  eng::AudioClipRef khoHieuKhiNhinVaoChaiNuocMauLaAudioClip;  // puzzled by a bottle of odd-coloured liquid
  eng::AudioClipRef dovatBayDiAudioClip;                      // a thing flying off
  eng::AudioClipRef ngoDocAudioClip;                          // poisoned
  eng::AudioClipRef huytSaoKhiNhinAnhGaiAudioClip;            // a wolf whistle at a pretty girl
  eng::AudioClipRef tangBongDaAudioClip;                      // keeping up a football
  eng::AudioClipRef dapBongRoAudioClip;                       // bouncing a basketball
  eng::AudioClipRef tangBongTenisAudioClip;                   // keeping up a tennis ball
  eng::AudioClipRef biDeAudioClip;                            // being squashed
  eng::AudioClipRef tiengChuongAudioClip;                     // a bell ringing
  eng::AudioClipRef nhanVatChetLucMatMauAudioClip;            // a character dying from loss of blood
  eng::AudioClipRef laHetRoiXuongDuoiAudioClip;               // a scream falling down
  eng::AudioClipRef khinhKhiCauRoiAudioClip;                  // the balloon falling
  eng::AudioClipRef
      khinhKhiCauChamDatVaVoLamDoiAudioClip;            // the balloon hitting the ground and breaking in two
  eng::AudioClipRef tiengNhanVatVayConChimAudioClip;    // a character waving at the bird
  eng::AudioClipRef bgBienAudioClip;                    // sea ambience
  eng::AudioClipRef tuRuouAudioClip;                    // gulping a drink
  eng::AudioClipRef hoangHotKhiThayAoChayAudioClip;     // panic at a burning shirt
  eng::AudioClipRef luaChayAudioClip;                   // fire
  eng::AudioClipRef laHetThamThietKhiChayTauAudioClip;  // desperate screams while burning
  eng::AudioClipRef keoTuiSuaChuaVaoNhanVatAudioClip;   // a carton dragged onto a character
  eng::AudioClipRef hetViBiGiatDienAudioClip;           // a cry from an electric shock
  eng::AudioClipRef chieuSangAudioClip;                 // the sun shining
  eng::AudioClipRef nhanVatNoiChuyenDienThoaiNhanhAudioClip;  // quick phone chatter
  eng::AudioClipRef sungBanAudioClip;                         // a gun firing
  eng::AudioClipRef daiBacBanAudioClip;                       // a cannon firing
  eng::AudioClipRef nhanVatHetAudioClip;                      // a character crying out
  eng::AudioClipRef danDaiBacNoAudioClip;                     // a cannonball exploding
  eng::AudioClipRef cauCuuAudioClip;                          // a cry for help
  eng::AudioClipRef catLamDoiAudioClip;                       // cut in two
  eng::AudioClipRef tiengHuLucNhayLenRoiRoiXuongAudioClip;    // a grunt leaping up and dropping down
  eng::AudioClipRef daDapVoMuKinhCuaNhanVatAudioClip;         // a rock smashing a character's visor
  eng::AudioClipRef tiengKeuKhiMatKhongKhiVaChetAudioClip;    // a gasp on running out of air
  eng::AudioClipRef chanChayTrenCoAudioClip;                  // feet running on grass
  eng::AudioClipRef nhanVatNuHetLucRoiXuongAudioClip;         // a woman crying out as she falls
  eng::AudioClipRef tiengMuaAudioClip;                        // rain
  eng::AudioClipRef tiengChetDuoiSacNuocAudioClip;            // drowning
  eng::AudioClipRef tiengBamNutDieuKhienAudioClip;            // pressing a control button
  eng::AudioClipRef hoangHotAudioClip;                        // panic
  eng::AudioClipRef tiengGiaDoNangLenHaXuongAudioClip;        // the car lift going up and down
  eng::AudioClipRef tiengMayBiTrucTracAudioClip;              // a machine faltering
  eng::AudioClipRef cayCanNguoiAudioClip;                     // a tree biting a person
  eng::AudioClipRef cayTuNhoDenLonAudioClip;                  // a tree growing from small to big
  eng::AudioClipRef giatMinhKhiThayCayVoDenAudioClip;         // a start as the tree lunges
  eng::AudioClipRef tiengChupAnhAudioClip;                    // a camera shutter
  eng::AudioClipRef tiengRotNuocDaiAudioClip;                 // a long pour of water
  eng::AudioClipRef nhanVatNamNgoDocChetAudioClip;            // a man poisoned to death
  eng::AudioClipRef tiengChimHaiAuKeuAudioClip;               // a gull crying
  eng::AudioClipRef tiengVoCanhAudioClip;                     // wings flapping
  eng::AudioClipRef nhanVatNamHuytSaoAudioClip;               // a man whistling
  eng::AudioClipRef nhanVatNuAnMungLucDuocAnThitAudioClip;    // a woman cheering over her meat
  eng::AudioClipRef nhanVatKhoHieuAudioClip;                  // a character puzzled
  eng::AudioClipRef cuaCayAudioClip;                          // sawing a tree
  eng::AudioClipRef daoChatCayAudioClip;                      // a blade chopping a tree
  eng::AudioClipRef quaDuaRoiXuongCayAudioClip;               // a coconut falling from the tree
  eng::AudioClipRef quaDuaRoiTrungDauAudioClip;               // a coconut landing on a head
  eng::AudioClipRef hoangMangCheDauAudioClip;                 // bewildered, covering the head
  eng::AudioClipRef chuASiuuAudioClip;                        // the letter A's "siuu"
  eng::AudioClipRef chuECuoiAudioClip;                        // the letter E laughing
  eng::AudioClipRef chuFCanAudioClip;                         // the letter F biting
  eng::AudioClipRef vungGayPhepVaBienHinhAudioClip;           // a magic wand waved and a transformation
  eng::AudioClipRef anTaoNgoDocAudioClip;                     // eating a poisoned apple
  eng::AudioClipRef choiDuaCungDanBuomAudioClip;              // playing with butterflies
  eng::AudioClipRef nhanVatNuNgoDocChetAudioClip;             // a woman poisoned to death
  eng::AudioClipRef canoChayLuotTrenSongBienAudioClip;        // a canoe skimming the waves
  eng::AudioClipRef danChimVoCanhBayDenAudioClip;             // a flock of birds flapping in
  eng::AudioClipRef damVaoDaAudioClip;                        // crashing into a rock
  eng::AudioClipRef quaiVatCamChayAudioClip;                  // the monster running
  eng::AudioClipRef ngamBanAudioClip;                         // taking aim
  eng::AudioClipRef tiengSniperAudioClip;                     // a sniper shot
  eng::AudioClipRef tiengSungAudioClip;                       // a gunshot
  eng::AudioClipRef laHetKhiBiCanAudioClip;                   // a scream on being bitten
  eng::AudioClipRef nemTaoDiAudioClip;                        // an apple thrown away
  eng::AudioClipRef tiengHonAudioClip;                        // a kiss
  eng::AudioClipRef nhanVatNuNgacNhienAudioClip;              // a woman surprised
  eng::AudioClipRef nhanVatChetTuTuThieuOXiAudioClip;         // a character slowly suffocating
  eng::AudioClipRef laHetHoangHotAudioClip;                   // a panicked scream
  eng::AudioClipRef lanBotAudioClip;                          // rolling dough
  eng::AudioClipRef racBotAudioClip;                          // sprinkling flour
  eng::AudioClipRef tungBotAudioClip;                         // tossing dough
  eng::AudioClipRef dapDauVaoManhBangAudioClip;               // a head hitting a block of ice
  eng::AudioClipRef khoHieuAudioClip;                         // puzzlement
  eng::AudioClipRef laHetKhiBayLenVaNgaXuongAudioClip;        // a scream flying up and crashing down
  eng::AudioClipRef nemXuongAudioClip;                        // a throw downwards
  eng::AudioClipRef quatRoiAudioClip;                         // a whip lash
  eng::AudioClipRef lahetAudioClip;                           // a scream
  eng::AudioClipRef tiengEchKeuAudioClip;                     // a frog croaking
  eng::AudioClipRef tiengRuoiAudioClip;                       // a fly buzzing
  eng::AudioClipRef thoiSaoAudioClip;                         // playing the flute
  eng::AudioClipRef conSocCamHatDeAudioClip;                  // the squirrel with its chestnut
  eng::AudioClipRef nhanVatNuaLaHetKhiBiKeoDayAudioClip;      // a woman screaming as the rope pulls her
  eng::AudioClipRef quaiVatKeu1TiengAudioClip;                // a monster's single cry
  eng::AudioClipRef tiengCuKeuAudioClip;                      // an owl hooting
  eng::AudioClipRef laHetThamThietAudioClip;                  // a desperate scream
  eng::AudioClipRef bayGapVaoAudioClip;                       // a trap snapping shut
  eng::AudioClipRef laHetKhiChetAudioClip;                    // a dying scream
  eng::AudioClipRef nhoCuCaiAudioClip;                        // pulling up a radish
  eng::AudioClipRef buocChanAudioClip;                        // footsteps
  eng::AudioClipRef loHoaRoiVoAudioClip;                      // a vase falling and breaking
  eng::AudioClipRef nhanVatNuHoangMangAudioClip;              // a woman bewildered
  eng::AudioClipRef nhanVatNuHuKhiDangBatNhayAudioClip;       // a woman grunting as she leaps
  eng::AudioClipRef tiengXengDapVaoMocAudioClip;              // a shovel striking a hook
  eng::AudioClipRef mocDamXuyenQuaNguoiAudioClip;             // a hook running through a person
  eng::AudioClipRef nhanVatKeuLucChetAudioClip;               // a character's cry at death
  eng::AudioClipRef nhanVatCuoiKhiNhinKhoBauAudioClip;        // a character laughing at the treasure
  eng::AudioClipRef luaChayLamTanBangAudioClip;               // fire melting ice
  eng::AudioClipRef buaDapVaoBangAudioClip;                   // a hammer striking ice
  eng::AudioClipRef quaiVatKeuKhiDenCanNhanVatAudioClip;      // the monster roaring as it comes to bite
  eng::AudioClipRef nhanVatNamLaHetKhiChetAudioClip;          // a man screaming as he dies
  eng::AudioClipRef nhanVatNuWowAudioClip;                    // a woman's "wow"
  eng::AudioClipRef tiengSungAKAudioClip;                     // an assault rifle firing
  eng::AudioClipRef gayVangLenTroiAudioClip;                  // a stick flung into the sky
  eng::AudioClipRef nhanVatNuNgaXuongChetAudioClip;           // a woman collapsing dead
  eng::AudioClipRef danhTrongAudioClip;                       // drumming
  eng::AudioClipRef guitarDienAudioClip;                      // electric guitar
  eng::AudioClipRef hatRockAudioClip;                         // rock singing
  eng::AudioClipRef chimHotAudioClip;                         // birdsong
  eng::AudioClipRef daLanQuaNguoiAudioClip;                   // a rock rolling over a person
  eng::AudioClipRef dapXuongDemRoiNayLenAudioClip;            // hitting the air cushion and bouncing up
  eng::AudioClipRef loviSongAudioClip;                        // a microwave oven
  eng::AudioClipRef nhanVatNuKeuLenKhiAnGaAudioClip;          // a woman crying out over her chicken
  eng::AudioClipRef quaiVatBatDuocBinhHoaAudioClip;           // the monster catching the vase
  eng::AudioClipRef thanDenXuatHienAudioClip;                 // the lamp genie appearing
  eng::AudioClipRef nhanVatCuoiHiHiAudioClip;                 // a character tittering
  eng::AudioClipRef quaiVatGamAudioClip;                      // a monster growling
  eng::AudioClipRef camDaDapAudioClip;                        // a stone raised to strike
  eng::AudioClipRef camGayDanhAudioClip;                      // a stick raised to hit
  eng::AudioClipRef damNhauAudioClip;                         // a brawl
  eng::AudioClipRef nhanVatNoiLucDocSachAudioClip;            // a character reading aloud
  eng::AudioClipRef quangMoiCauAudioClip;                     // casting the bait
  eng::AudioClipRef nhacKhiDeoTaiNgheAudioClip;               // music through headphones
  eng::AudioClipRef nhanVatNuCuoi66AudioClip;                 // a woman laughing (the girl with the monster)
  eng::AudioClipRef nhanVatNuLaHet66AudioClip;                // a woman screaming (the girl with the monster)
  eng::AudioClipRef bamDieuKhienAudioClip;                    // pressing the remote
  eng::AudioClipRef dieuKhienBayAudioClip;                    // the remote flying
  eng::AudioClipRef maKheAudioClip;                           // a ghost's hiss
  eng::AudioClipRef omCoKhiNgatKhiAudioClip;                  // clutching the throat, choking
  eng::AudioClipRef tauHoaDiChuyenAudioClip;                  // a train running
  eng::AudioClipRef tauHoaHuAudioClip;                        // a train whistle
  eng::AudioClipRef khoiTranVaoKhoangTauAudioClip;            // smoke pouring into the carriage
  eng::AudioClipRef bongBayNoAudioClip;                       // a balloon bursting
  eng::AudioClipRef nguaGoCotKet1AudioClip;                   // a rocking horse creaking, first
  eng::AudioClipRef nguaGoCotKet2AudioClip;                   // a rocking horse creaking, second
  eng::AudioClipRef nhanVatNuHoangSoAudioClip;                // a woman terrified
  eng::AudioClipRef NhanVatNuKhocNheAudioClip;                // a woman sobbing softly
  eng::AudioClipRef laHetKhiBiDamXuyenAudioClip;              // a scream on being pierced
  eng::AudioClipRef tiengNuocXoiRaAudioClip;                  // water gushing out
  eng::AudioClipRef uongRuouAudioClip;                        // drinking wine
  eng::AudioClipRef xienDamXuyenAudioClip;                    // a skewer going through
  eng::AudioClipRef ngoamAudioClip;                           // a chomp
  eng::AudioClipRef setDanhAudioClip;                         // a lightning strike
  eng::AudioClipRef namLaHetAudioClip;                        // a man screaming
  eng::AudioClipRef camChoiTrocTranNhaAudioClip;              // a broom poked at the ceiling
  eng::AudioClipRef laHetNhinVaoGuongAudioClip;               // a scream at the mirror
  eng::AudioClipRef tiengOnTuTranNhaAudioClip;                // noise from the ceiling
  eng::AudioClipRef ngacNhienAudioClip;                       // surprise
  eng::AudioClipRef bangNutAudioClip;                         // ice cracking
  eng::AudioClipRef laHetKhiBiDongBangAudioClip;              // a scream on freezing solid
  eng::AudioClipRef nhaiBanhAudioClip;                        // chewing bread
  eng::AudioClipRef renViLanhAudioClip;                       // a groan from the cold
  eng::AudioClipRef dongCuaSoAudioClip;                       // a window shutting
  eng::AudioClipRef hoDoNgatKhoiAudioClip;                    // coughing in smoke
  eng::AudioClipRef cayDoDeLenNhanVatAudioClip;               // a tree falling onto a character
  eng::AudioClipRef khanGiaLaOAudioClip;                      // the audience booing
  eng::AudioClipRef khanGiaVoTayAudioClip;                    // the audience applauding
  eng::AudioClipRef nemCaChuaAudioClip;                       // tomatoes thrown
  eng::AudioClipRef xeMotorDiToiAudioClip;                    // a motorbike arriving
  eng::AudioClipRef bomBongBayAudioClip;                      // pumping up a balloon
  eng::AudioClipRef daoDamQuaNguoiAudioClip;                  // a knife going through a person
  eng::AudioClipRef taDaAudioClip;                            // "ta-da!"

  // Every slot, in catalogue order: its name and its field. The data file's keys and the slots' own names
  // both come from here.
  struct Slot {
    const char* name;
    eng::AudioClipRef AudioClipData::*field;
  };
  static std::span<const Slot> Slots();
};

using AudioClipDataRef = std::shared_ptr<const AudioClipData>;
